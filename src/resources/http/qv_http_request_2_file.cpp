/*
 * Downloads a body into a file, resuming from a recorded size. Download works out the offset and
 * starts the request; ReadFromStream then announces the beginning and blocks until the owner
 * confirms, after which WriteBody stores the chunks. Update takes one state per call and turns it
 * into a callback. The confirmation also passes through Update, so without calls to it the reader
 * waits until it is stopped.
 */
#include "resources/http/qv_http_request_2_file.h"

#include <limits>

#include <unistd.h>

#include "base/error.h"
#include "base/file.h"
#include "base/log.h"

namespace client {
namespace {

constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;
constexpr int kChunksPerCheckpoint = 10;

}  // namespace

QVHttpRequest2File::QVHttpRequest2File(BeginCallback downloadbegin, ProgressCallback downloading,
                                       TextCallback downloadEnd, TextCallback downloadError)
    : QVHttpRequest(std::move(downloadError)),
      downLoadBeginCallBack(std::move(downloadbegin)),
      downLoadProgressCallback(std::move(downloading)),
      downLoadEndCallback(std::move(downloadEnd)) {}

bool QVHttpRequest2File::IsCanConnect(const std::string& url) {
  try {
    // Redirects and other answers below 400 count as reachable.
    return base::HttpResponse(MakeRequest(url)).status() < 400;
  } catch (const base::Error& error) {
    base::LogMessage("{}", error.what());
    return false;
  }
}

void QVHttpRequest2File::Download(const std::string& url, const std::string& path,
                                  const std::string& size_file, bool /*withID*/) {
  savePath = path;
  writeSizeFilePath = size_file;
  base::HttpRequest request = MakeRequest(WithTimeStamp(url, '?'));
  base::LogMessage("{}", request.url);
  base::LogMessage("{}", writeSizeFilePath);

  offset = ReadResumeOffset();
  base::LogMessage("{}", offset);
  // The header is sent even for a fresh download, as "bytes=0-"; with 4096 bytes recorded it is
  // "bytes=4096-".
  request.headers.emplace_back("Range", fmt::format("bytes={}-", offset));
  Start(std::move(request));
}

// The recorded size counts only if the target is at least that long. With 5000 recorded, a target
// of 8000 bytes resumes at 5000, while one of 3000 bytes starts at 0 and loses its size file.
int QVHttpRequest2File::ReadResumeOffset() const {
  if (!base::FileExists(writeSizeFilePath) || !base::FileExists(savePath)) return 0;
  try {
    const base::Bytes stored = base::ReadFile(writeSizeFilePath).value_or(base::Bytes());
    const auto size = base::ByteReader(stored).Read<std::int32_t>();
    const std::uint64_t present = base::File(savePath, base::File::Mode::kRead).Size();
    if (size >= 0 && static_cast<std::uint64_t>(size) <= present) return size;
  } catch (const base::Error&) {
    // As useless as one that promises more than the target has.
  }
  unlink(writeSizeFilePath.c_str());
  return 0;
}

void QVHttpRequest2File::SetBegianDownload() {
  if (get_IsClosed()) return;
  // A confirmation must not take the place of progress or of a result.
  ChangeState(HTTPEQUESTBEGIAN, HTTPEQUESTBEGIANDOWNLOAD);
  ChangeState(HTTPEQUESTNONE, HTTPEQUESTBEGIANDOWNLOAD);
}

void QVHttpRequest2File::Update() {
  switch (TakeState()) {
    case HTTPEQUESTNONE:
      break;
    case HTTPEQUESTERROR:
      ReportError();
      break;
    case HTTPEQUESTBEGIAN:
      if (downLoadBeginCallBack) downLoadBeginCallBack(offset, static_cast<int>(downloadLength));
      break;
    case HTTPEQUESTBEGIANDOWNLOAD:
      SignalConfirmation();
      break;
    case HTTPEQUESTDOWNING:
      if (downLoadProgressCallback) downLoadProgressCallback(progress);
      break;
    case HTTPEQUESTEND:
      Close();
      if (downLoadEndCallback) downLoadEndCallback("");
      break;
  }
}

void QVHttpRequest2File::SignalConfirmation() {
  const std::scoped_lock lock(wait_mutex_);
  // Set under the mutex, so that the waiter cannot test the flag, miss the notification and then
  // sleep.
  confirmed_ = true;
  waitEvent.notify_one();
}

bool QVHttpRequest2File::AwaitConfirmation(std::stop_token stop) {
  std::unique_lock lock(wait_mutex_);
  // Gives true even if the confirmation came before the wait, and false if a stop comes while the
  // flag is still unset.
  return waitEvent.wait(lock, stop, [this] { return confirmed_; });
}

void QVHttpRequest2File::EndWithoutBody(int status, std::string message) {
  if (status == kRangeNotSatisfiable) {  // There is nothing beyond what the target has.
    base::LogError("ex Message {}", message);
    SetState(HTTPEQUESTEND);
  } else {
    LogFailure(status, message);
    SetState(HTTPEQUESTERROR);
  }
}

void QVHttpRequest2File::ReadFromStream(base::HttpResponse& response, std::stop_token stop) {
  // This must come before the begin state, because Update passes the offset to the owner. With 0,
  // WriteBody empties the target and starts over.
  if (response.status() != kPartialContent) offset = 0;  // The server sends the whole file.
  SetState(HTTPEQUESTBEGIAN);
  if (!AwaitConfirmation(stop)) return;

  SetState(HTTPEQUESTDOWNING);
  try {
    WriteBody(response, stop);
    SetState(HTTPEQUESTEND);
  } catch (const std::exception& error) {
    if (!stop.stop_requested()) base::LogMessage("{}", error.what());
    SetState(HTTPEQUESTERROR);
  }
}

void QVHttpRequest2File::WriteBody(base::HttpResponse& response, std::stop_token stop) {
  base::File target(savePath, base::File::Mode::kUpdate);
  // Bytes past the offset may remain from an earlier run that wrote beyond its last checkpoint;
  // they are cut off and fetched again.
  target.Resize(offset);

  base::Bytes chunk(kChunkSize);
  std::int64_t count = 0;
  for (int index = 0; const std::size_t size = ReadChunk(response, chunk, count, stop); ++index) {
    target.WriteAt(offset + count, base::ByteView(chunk).first(size));
    count += size;
    const std::int64_t written = offset + count;
    // Checked before the checkpoint, whose parameter has only 32 bits.
    if (written > std::numeric_limits<std::int32_t>::max()) base::Fail("The file is too large");
    // Runs at index 10, 20 and so on, so the first checkpoint follows the eleventh chunk. It comes
    // after the write, so that the size file does not promise bytes that were not yet written.
    if (index > 0 && index % kChunksPerCheckpoint == 0) write2SizeFile(written);
    // The announced length covers only the part still to come: with offset 1000 and length 3000,
    // 2000 bytes written give 0.5. Without a length, progress is left as it is.
    if (downloadLength > 0) progress = double(written) / (double(downloadLength) + offset);
  }
}

std::size_t QVHttpRequest2File::ReadChunk(base::HttpResponse& response, base::Bytes& chunk,
                                          std::int64_t count, std::stop_token stop) const {
  try {
    return response.Read(chunk);
  } catch (const base::Error&) {
    if (stop.stop_requested()) throw;
    base::LogError(
        "readSize----------------------downloadLength      "
        "error-------readSize:{}downloadLength:{}",
        count, downloadLength);
    throw;
  }
}

void QVHttpRequest2File::write2SizeFile(std::int32_t size) {
  try {
    base::Bytes bytes;
    base::ByteWriter(bytes).Write(size);
    base::File(writeSizeFilePath, base::File::Mode::kReplace).WriteAt(0, bytes);
  } catch (const base::Error& error) {
    // Kept for the error report. The size file is removed so that a damaged one cannot serve as a
    // resume point, and the rethrow ends the download.
    errorMsg = error.what();
    unlink(writeSizeFilePath.c_str());
    throw;
  }
}

}  // namespace client
