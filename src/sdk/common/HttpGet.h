// A blocking HTTP(S) GET with libcurl, for a background thread: the body of a 2xx answer, or why
// there is none. Only http and https are spoken, also after a redirect.
#pragma once

#include <cstddef>
#include <string>

#include "engine/core/Result.h"

namespace sdk {

// True for a text starting "http://" or "https://" (any case).
bool IsHttpUrl(const std::string& text);

// Fails when the server cannot be reached, answers other than 2xx, takes longer than
// timeoutSeconds in all, or sends more than maxBytes. The failure text is the reason only.
engine::Result<std::string> HttpGet(const std::string& url, long timeoutSeconds, size_t maxBytes);

}  // namespace sdk
