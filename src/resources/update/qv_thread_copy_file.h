#pragma once

#include <atomic>
#include <memory>
#include <string>

namespace client {

/// Copies one file on a worker, while its owner polls. The worker finishes even when the owner has
/// let go. The three names are script functions, which the owner calls.
class QVThreadCopyFile {
 public:
  /// The progress before the first block, and once the copy is over.
  static constexpr float kNoProgress = -1;

  const std::string& get_CopyProgressCallback() const { return copyProgressCallback; }

  /// Empty until the copy has finished.
  std::string get_CopyEndCallback() const { return job_->finished ? copyEndCallback : ""; }

  /// Empty unless the copy has failed.
  std::string get_CopyErrorCallback() const { return job_->failed ? copyErrorCallback : ""; }

  float get_Progress() const { return job_->progress; }

  /// Starts copying `file` into the folder `destPath`, which must exist. A file of the same name
  /// there is replaced only by a whole copy.
  void ThreadCopyFile(const std::string& file, const std::string& destPath,
                      std::string copyProgress, std::string copyEnd, std::string copyError);

 private:
  struct Job {
    std::atomic<float> progress = kNoProgress;
    std::atomic<bool> finished = false;
    std::atomic<bool> failed = false;
  };

  std::string copyProgressCallback;
  std::string copyEndCallback;
  std::string copyErrorCallback;
  std::shared_ptr<Job> job_ = std::make_shared<Job>();
};

}  // namespace client
