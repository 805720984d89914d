#pragma once
// The photo worker's side: a process that reads jobs on standard input, runs each on the bytes
// it was given (it opens no file) and writes the library's messages and each result on
// standard output. Ends when standard input does.

#include "worker_protocol.h"

namespace quorvane::photo {

// The pure in-memory work of one job; whatever goes wrong is in the result's failure.
WorkerResult RunJob(const WorkerJob& job) noexcept;

// Called with each job before it runs; a test's worker makes its faults here.
using JobHook = void (*)(const WorkerJob& job);

// The worker's main: serves jobs on descriptors 0 and 1 until 0 ends. Returns the exit status.
int ServePhotoJobs(JobHook hook);

}  // namespace quorvane::photo
