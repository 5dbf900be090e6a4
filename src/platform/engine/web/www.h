#pragma once

#include "platform/engine/web/web_request.h"

namespace OrvanEngine {

/// The web request that scripts make and poll: a plain GET.
class WWW final : public WebRequest {
 public:
  explicit WWW(const std::string& url) : WebRequest(base::HttpRequest{.url = url}) {}

  static std::string EscapeURL(const std::string& text) { return base::EscapeUrlData(text); }
  static std::string UnEscapeURL(const std::string& text) { return base::UnescapeUrl(text); }
};

}  // namespace OrvanEngine
