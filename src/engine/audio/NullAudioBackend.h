// A backend without a device: it decodes clips for their length, records the latest requests, and
// counts a voice as playing until its clip's length has passed on the game clock.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
 public:
  enum class RequestKind { Play, Stop, SetVolume };
  struct Request {
    RequestKind kind = RequestKind::Play;
    int voice = 0;
    std::string clip;  // the clip's name; empty for a voice this backend does not know
    float volume = 0;  // Play and SetVolume
    bool loop = false;  // Play
    double time = 0;   // Time::UnscaledElapsed() when asked
  };

  std::shared_ptr<AudioClipData> Load(const std::string& path, std::string* error) override;
  int PlayData(const AudioClipData& data, const std::string& clipName, float volume, bool loop) override;
  void Stop(int voice) override;
  bool IsPlaying(int voice) override;
  void SetVolume(int voice, float volume) override;

  // The latest requests, oldest first: a long session plays sounds all along, so only the last
  // kRequestLogLength are kept.
  static constexpr size_t kRequestLogLength = 1000;
  const std::deque<Request>& Requests() const { return requests_; }
  // The names of the clips played among those requests, in order.
  std::vector<std::string> PlayedClips() const;
  int PlayingCount();
  void ClearRequests() { requests_.clear(); }

 private:
  struct Voice {
    std::string clip;
    double start = 0;
    double length = 0;
    bool loop = false;
  };
  bool Finished(const Voice& voice) const;
  std::string ClipOf(int voice) const;
  void Record(Request request);

  std::map<int, Voice> voices_;  // only voices that may still be playing
  std::deque<Request> requests_;
  int nextVoice_ = 1;
};

}  // namespace engine
