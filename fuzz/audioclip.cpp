// The sound decoder: any bytes decode into a clip within the length bound, or are refused, without
// fault; a header's claims (frame counts, sizes) never decide what is allocated. scripts/fuzz.sh
// runs it under a malloc limit far below what a trusted header could ask for.
#include "FuzzSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::Quiet();
  engine::AudioDevice::OpenSilent();  // the clip's upload path runs too
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  auto clip = engine::AudioClip::FromBytes({data, size}, "fuzz");
  if (!clip) return 0;
  if (clip->channels() < 1 || clip->channels() > 2 || clip->frequency() <= 0)
    fuzz::Broken("a clip of an unplayable format was made");
  if (clip->samples() < 0 || static_cast<size_t>(clip->samples()) * static_cast<size_t>(clip->channels()) >
                                 engine::AudioClip::kMaxSamples)
    fuzz::Broken("a clip longer than the bound was made");
  return 0;
}
