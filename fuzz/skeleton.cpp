// The skeleton reader: a skeleton it accepts poses and animates without fault.
#include "engine/skeleton/Skeleton.h"
#include "FuzzSupport.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonData.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::shared_ptr<engine::SkeletonData> skeletonData =
      engine::SkeletonData::FromJson(fuzz::Text(data, size), "fuzz");
  // Refused text gives a null pointer and ends the run here, since the skeleton below is built
  // from this data.
  if (!skeletonData) return 0;
  engine::Skeleton skeleton(skeletonData);
  skeleton.UpdateWorldTransform();
  for (const auto& animation : skeletonData->animations()) {
    // Samples the start, the middle, the end and one past the end: a duration of 2 gives 0, 1, 2
    // and 3. A duration of 0 makes the first three equal.
    for (float t : {0.0f, 0.5f * animation->duration(), animation->duration(), animation->duration() + 1}) {
      animation->Apply(skeleton, t, true);
      animation->Apply(skeleton, t, false, 0.5f);
      skeleton.UpdateWorldTransform();
    }
  }
  std::vector<const engine::SkeletonEvent*> events;
  for (const auto& animation : skeletonData->animations())
    animation->CollectEvents(-1, animation->duration(), events);
  // Skins change on a skeleton that has already been animated, and the setup pose is then restored
  // over whatever is left.
  for (const auto& skin : skeletonData->skins()) skeleton.SetSkin(skin->name());
  skeleton.SetToSetupPose();
  return 0;
}
