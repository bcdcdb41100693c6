// HTTP GET on libcurl, one easy handle per request. libcurl is loaded with the first request:
// with its TLS and name-service libraries it is a good part of the game's memory, and most runs
// never fetch anything.
#include "sdk/common/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/SharedLibrary.h"

namespace sdk {
namespace {

// The few entry points used, from the loaded library.
struct Curl {
  CURLcode (*globalInit)(long) = nullptr;
  CURL* (*easyInit)() = nullptr;
  CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
  CURLcode (*easyPerform)(CURL*) = nullptr;
  void (*easyCleanup)(CURL*) = nullptr;
  const char* (*easyStrerror)(CURLcode) = nullptr;
  std::string error;  // why it could not be used; empty when it can
};

// Loads libcurl and starts it, once, whoever asks first (its global set-up is not thread-safe on
// every build). The library stays loaded until the process ends.
const Curl& LoadedCurl() {
  static std::once_flag once;
  static Curl curl;
  std::call_once(once, [] {
    engine::SharedLibrary library("libcurl.so.4", "libcurl");
    library.Find(curl.globalInit, "curl_global_init");
    library.Find(curl.easyInit, "curl_easy_init");
    library.Find(curl.easySetopt, "curl_easy_setopt");
    library.Find(curl.easyPerform, "curl_easy_perform");
    library.Find(curl.easyCleanup, "curl_easy_cleanup");
    library.Find(curl.easyStrerror, "curl_easy_strerror");
    curl.error = library.Error();
    if (!curl.error.empty()) return;
    const CURLcode started = curl.globalInit(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) curl.error = std::string("libcurl cannot start: ") + curl.easyStrerror(started);
  });
  return curl;
}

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
  const Curl& lib = LoadedCurl();
  if (!lib.error.empty()) return engine::Failure(lib.error);

  CURL* curl = lib.easyInit();
  if (!curl) return engine::Failure("libcurl cannot make a request");
  Body body;
  body.maxBytes = maxBytes;
  char errorText[CURL_ERROR_SIZE] = {0};
  lib.easySetopt(curl, CURLOPT_URL, url.c_str());
  lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  lib.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  lib.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  lib.easySetopt(curl, CURLOPT_MAXREDIRS, 3L);
  lib.easySetopt(curl, CURLOPT_TIMEOUT, timeoutSeconds);
  lib.easySetopt(curl, CURLOPT_CONNECTTIMEOUT, timeoutSeconds);
  // Signals cannot interrupt a worker thread safely; timeouts work without them.
  lib.easySetopt(curl, CURLOPT_NOSIGNAL, 1L);
  lib.easySetopt(curl, CURLOPT_FAILONERROR, 1L);
  lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, Collect);
  lib.easySetopt(curl, CURLOPT_WRITEDATA, &body);
  lib.easySetopt(curl, CURLOPT_ERRORBUFFER, errorText);
  lib.easySetopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
  const CURLcode code = lib.easyPerform(curl);
  lib.easyCleanup(curl);

  if (body.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
    return engine::Failure("the answer is larger than " + std::to_string(maxBytes) + " bytes");
  if (code != CURLE_OK) return engine::Failure(errorText[0] != '\0' ? std::string(errorText) : lib.easyStrerror(code));
  return std::move(body.text);
}

}  // namespace sdk
