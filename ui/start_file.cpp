/*
 * Opens the start file inside the window's error reporting and passes on its answer.
 */
#include "start_file.h"

#include "file_opening.h"
#include "main.h"

bool OpenStartFile(TForm1& window, const QString& path) {
    return window.RunReportingErrors([&window, &path] { OpenGivenFile(window, path); });
}
