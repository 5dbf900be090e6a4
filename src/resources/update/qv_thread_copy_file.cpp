/*
 * Copies a file on a worker that shares a Job with the owner: the worker writes the progress and
 * the outcome, and the owner's getters read them.
 */
#include "resources/update/qv_thread_copy_file.h"

#include <filesystem>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"
#include "base/worker.h"

namespace client {

void QVThreadCopyFile::ThreadCopyFile(const std::string& file, const std::string& destPath,
                                      std::string copyProgress, std::string copyEnd,
                                      std::string copyError) {
  copyErrorCallback = std::move(copyError);
  // A new Job for each call, so a worker left over from an earlier copy cannot write into this
  // one's state.
  job_ = std::make_shared<Job>();
  if (!base::FileExists(file)) {
    job_->failed = true;
    return;
  }
  copyProgressCallback = std::move(copyProgress);
  copyEndCallback = std::move(copyEnd);

  const std::string copy = destPath / std::filesystem::path(file).filename();
  base::StartWorker([job = job_, file, copy](std::stop_token stop) {
    try {
      base::CopyFileAtomically(file, copy, [&](float fraction) {
        // A stop is noticed only when the copy reports progress; the throw then ends it as a
        // failure.
        if (stop.stop_requested()) base::Fail("The copy of {} was stopped", file);
        job->progress = fraction;
      });
      // Reset before the flag is set, so an owner that sees the end finds no stale fraction.
      job->progress = kNoProgress;
      job->finished = true;
    } catch (const std::exception& error) {
      base::LogMessage("{}", error.what());
      job->progress = kNoProgress;
      job->failed = true;
    }
  });
}

}  // namespace client
