#pragma once
// The engine's look at what a photo worker hands back, before it is believed: a worker may have
// been taken over by the photo it read, so nothing it says is trusted for being said.

#include <cstdint>

#include "byte_source.h"
#include "worker_protocol.h"

namespace quorvane::photo {

// The most a photo of `oldSize` bytes may become: the metadata a rewrite can add is bounded by
// what a photo may hold at all.
std::uint64_t LargestResult(std::uint64_t oldSize);

// Why `result` cannot be the worker's answer to a job of `kind` on the old bytes `before`
// (none for a new sidecar), such as "the photo worker's result changes the image data"; empty
// when it can. A write must keep a JPEG's or TIFF's image data and give an XMP packet an XMP
// packet; a read or a failure hands back no bytes.
UserText RefusedResult(JobKind kind, ByteSource& before, const WorkerResult& result);

}  // namespace quorvane::photo
