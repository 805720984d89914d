#pragma once
// The photo worker's side: a process that reads jobs on standard input, runs each on the bytes
// it was given or those of the descriptor passed with it (it opens no file) and writes the
// library's messages and each result on standard output. Ends when standard input does.

#include "worker_protocol.h"

namespace quorvane::photo {

// Called with each job as it starts; a test's worker makes its faults here.
using JobHook = void (*)(const WorkerJob& job);

// The work of one job: its photo's bytes read from the descriptor it came with, if any, then
// looked at (refused by content or size as input_limits says) and parsed or rewritten in
// memory. Whatever goes wrong, `hook` included, is in the result's failure.
WorkerResult RunJob(WorkerJob& job, JobHook hook = nullptr) noexcept;

// The worker's main: serves jobs on descriptors 0 and 1 until 0 ends. Returns the exit status.
int ServePhotoJobs(JobHook hook);

}  // namespace quorvane::photo
