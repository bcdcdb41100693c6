// Clip loading: the path is resolved in the assets folder and decoded by the backend in use.
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/io/TextAssets.h"

namespace engine {

AudioClip::AudioClip(std::string relativePath)
    : path_(std::move(relativePath)), fullPath_(TextAssets::PathOf(path_)) {
  size_t slash = path_.find_last_of("/\\");
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
  size_t dot = name_.find_last_of('.');
  if (dot != std::string::npos && dot > 0) name_.erase(dot);
}

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& relativePath) {
  std::shared_ptr<AudioClip> clip(new AudioClip(relativePath));
  clip->Decode(AudioSystem::Backend());
  return clip;
}

std::shared_ptr<AudioClipData> AudioClip::DataFor(AudioBackend& backend) const {
  if (failed_) return nullptr;
  if (!data_ || dataBackend_ != backend.Id()) Decode(backend);
  return data_;
}

void AudioClip::Decode(AudioBackend& backend) const {
  data_.reset();
  dataBackend_ = 0;
  std::string reason = "the path leaves the assets folder";
  std::shared_ptr<AudioClipData> data;
  if (!fullPath_.empty()) data = backend.Load(fullPath_, &reason);
  if (data && data->length <= 0) {
    // A file cut short after its header decodes to nothing; that is a broken asset, not a sound.
    data.reset();
    reason = "the file holds no sound";
  }
  if (!data) {
    // Once empty, always empty: a clip that failed is not retried, so it is reported only once.
    failed_ = true;
    length_ = 0;
    Log::Error("Audio clip not loaded: " + (fullPath_.empty() ? path_ : fullPath_) + ": " + reason);
    return;
  }
  data_ = std::move(data);
  dataBackend_ = backend.Id();
  length_ = data_->length;
}

}  // namespace engine
