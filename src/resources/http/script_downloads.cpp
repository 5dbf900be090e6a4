/*
 * Runs one download at a time for a script and turns the request's callbacks into calls of named
 * script functions. StartText and StartFile build a request, and Replace closes the one before and
 * takes the new one into the slot. Results then arrive through Poll.
 */
#include "resources/http/script_downloads.h"

#include "base/error.h"
#include "base/log.h"
#include "resources/http/qv_http_request_2_file.h"
#include "resources/http/qv_http_request_2_string.h"

namespace client {
namespace {

constexpr float kMebibyte = 1 << 20;

auto LoggedError(std::string_view mark, ScriptListener listener, std::string function) {
  // Everything is captured by value because the callback outlives this call. The mark is still
  // only a view, so its text must live on, as a string literal does.
  return [=](const std::string& message) {
    base::LogMessage("{}{}", mark, message);
    listener.Call(function, message);
  };
}

}  // namespace

void DownloadSlot::StartText(const std::string& url, ScriptListener listener,
                             const TextFunctions& functions, Transport transport,
                             std::size_t largest, int timeout, TextCheck check) {
  const auto on_error = LoggedError("error =====================", listener, functions.error);
  auto on_end = [=, end = functions.end, check = std::move(check)](const std::string& text) {
    if (!check) return listener.Call(end, text);
    // Only the check runs inside the try, so an error from the script's end function is not
    // reported as a bad text.
    std::string checked;
    try {
      checked = check(text);
    } catch (const base::Error& error) {
      return on_error(error.what());
    }
    listener.Call(end, checked);
  };
  auto request = std::make_shared<QVHttpRequest2String>(std::move(on_end), on_error);
  request->set_LargestLength(largest);
  Replace(std::move(request), transport);
  request_->set_OverTime(timeout);
  request_->Download(url);
}

void DownloadSlot::StartFile(const std::string& url, const std::string& path,
                             const std::string& size_file, ScriptListener listener,
                             const FileFunctions& functions, Transport transport) {
  const auto on_begin = [=, name = functions.begin](int offset, int length) {
    // Dividing by a float keeps fractions: 1572864 bytes arrive as 1.5.
    listener.Call(name, offset / kMebibyte, length / kMebibyte);
  };
  const auto on_progress = [=, name = functions.progress](float fraction) {
    listener.Call(name, fraction);
  };
  Replace(std::make_shared<QVHttpRequest2File>(
              on_begin, on_progress, listener.Callback(functions.end),
              LoggedError("!!!!!!!!!!!!!!!!!!", listener, functions.error)),
          transport);

  if (request_->IsCanConnect(url)) {
    request_->Download(url, path, size_file);
  } else {
    listener.Call(functions.unreachable, "");
  }
}

void DownloadSlot::Replace(std::shared_ptr<QVHttpRequest> request, Transport transport) {
  Abort();
  request_ = std::move(request);
  // Set here, before either start method sends anything through the request.
  if (transport == Transport::kHttpsOnly) request_->RequireHttps();
}

void DownloadSlot::Confirm() const {
  if (request_) request_->SetBegianDownload();
}

void DownloadSlot::Poll() const {
  // The copy keeps the request alive while it updates, even if a callback replaces or aborts it in
  // the slot.
  if (const std::shared_ptr<QVHttpRequest> alive = request_) alive->Update();
}

void DownloadSlot::Abort() {
  if (request_) std::exchange(request_, nullptr)->Close();
}

}  // namespace client
