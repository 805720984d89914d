#pragma once
// The photo worker's side: a process that reads jobs on standard input, runs each on the bytes
// it was given (it opens no file) and writes the library's messages and each result on
// standard output. Ends when standard input does.

#include "worker_protocol.h"

namespace quorvane::photo {

// Called with each job as it starts; a test's worker makes its faults here.
using JobHook = void (*)(const WorkerJob& job);

// The pure in-memory work of one job; whatever goes wrong, `hook` included, is in the result's
// failure.
WorkerResult RunJob(const WorkerJob& job, JobHook hook = nullptr) noexcept;

// The worker's main: serves jobs on descriptors 0 and 1 until 0 ends. Returns the exit status.
int ServePhotoJobs(JobHook hook);

}  // namespace quorvane::photo
