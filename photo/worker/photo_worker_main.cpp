// quorvane-photo-worker: started by the companion and the window, never by the user.
#include "photo_worker.h"

int main() {
    return quorvane::photo::ServePhotoJobs(nullptr);
}
