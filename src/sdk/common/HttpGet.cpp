// HTTP GET on libcurl, one easy handle per request.
#include "sdk/common/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

namespace sdk {
namespace {

struct Body {
  std::string text;
  size_t maxBytes = 0;
  bool tooLarge = false;
};

size_t Collect(char* data, size_t size, size_t count, void* user) {
  auto* body = static_cast<Body*>(user);
  const size_t bytes = size * count;
  if (body->text.size() + bytes > body->maxBytes) {
    body->tooLarge = true;
    return 0;  // ends the transfer with a write error
  }
  body->text.append(data, bytes);
  return bytes;
}

bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t i = 0;
  for (; prefix[i] != '\0'; ++i) {
    if (i >= text.size()) return false;
    char c = text[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != prefix[i]) return false;
  }
  return true;
}

}  // namespace

bool IsHttpUrl(const std::string& text) { return StartsWithNoCase(text, "http://") || StartsWithNoCase(text, "https://"); }

engine::Result<std::string> HttpGet(const std::string& url, long timeoutSeconds, size_t maxBytes) {
  // curl's global set-up is not thread-safe on every build; do it once, whoever asks first.
  static std::once_flag globalInit;
  static CURLcode globalResult = CURLE_OK;
  std::call_once(globalInit, [] { globalResult = curl_global_init(CURL_GLOBAL_DEFAULT); });
  if (globalResult != CURLE_OK) return engine::Failure(std::string("libcurl cannot start: ") + curl_easy_strerror(globalResult));

  CURL* curl = curl_easy_init();
  if (!curl) return engine::Failure("libcurl cannot make a request");
  Body body;
  body.maxBytes = maxBytes;
  char errorText[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 3L);
  curl_easy_setopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  // Signals cannot interrupt a worker thread safely; timeouts work without them.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &body);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  const CURLcode code = curl_easy_perform(curl);
  curl_easy_cleanup(curl);

  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return engine::Failure("the answer is larger than " + std::to_string(maxBytes) + " bytes");
  if (code != CURLE_OK) return engine::Failure(errorText[0] != '\0' ? std::string(errorText) : curl_easy_strerror(code));
  return std::move(body.text);
}

}  // namespace sdk
