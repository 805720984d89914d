#include "start_file.h"

#include <exception>

#include "byte_text.h"
#include "error_report.h"
#include "main.h"

bool OpenStartFile(TForm1& window, const QString& path) {
    try {
        window.OpenPresetFile(path);
    } catch (const std::exception& error) {
        return ShowErrorReport(ToQString(error.what()));
    }
    return true;
}
