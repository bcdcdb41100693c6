// HTTP GET on libcurl, one easy handle per request. libcurl is loaded with the first request:
// with its TLS and name-service libraries it is a good part of the game's memory, and most runs
// never fetch anything.
#include "sdk/common/HttpGet.h"

#include <curl/curl.h>

#include <mutex>

#include "engine/core/SharedLibrary.h"

namespace sdk {
namespace {

// The few entry points used, from the loaded library, which stays loaded until the process ends.
struct Curl {
  engine::SharedLibrary library{"libcurl.so.4", "libcurl"};
  engine::SharedLibrary::Function<CURLcode(long)> globalInit{library, "curl_global_init"};
  engine::SharedLibrary::Function<CURL*()> easyInit{library, "curl_easy_init"};
  engine::SharedLibrary::Function<CURLcode(CURL*, CURLoption, ...)> easySetopt{library, "curl_easy_setopt"};
  engine::SharedLibrary::Function<CURLcode(CURL*)> easyPerform{library, "curl_easy_perform"};
  engine::SharedLibrary::Function<void(CURL*)> easyCleanup{library, "curl_easy_cleanup"};
  engine::SharedLibrary::Function<const char*(CURLcode)> easyStrerror{library, "curl_easy_strerror"};
};

// Loads libcurl and starts it, once, whoever asks first (its global set-up is not thread-safe on
// every build).
const Curl& LoadedCurl() {
  static std::once_flag once;
  static Curl curl;
  std::call_once(once, [] {
    if (!curl.library.Usable()) return;
    const CURLcode started = curl.globalInit(CURL_GLOBAL_DEFAULT);
    if (started != CURLE_OK) curl.library.Fail(std::string("libcurl cannot start: ") + curl.easyStrerror(started));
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
  if (!lib.library.Usable()) return engine::Failure(lib.library.Error());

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
