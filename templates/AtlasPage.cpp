/*
 * Turns a JSON page description and the picture it names into a sprite collection. The record is
 * parsed first, then the texture is loaded, then each pixel box is checked against that texture
 * and converted. The first failure returns null, so no collection is built from only some of the
 * regions.
 */
#include "templates/AtlasPage.h"

#include <map>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "foundation/data/Json.h"
#include "templates/ContentFile.h"

namespace {

struct AtlasPageFile {
  std::string image;
  int width = 0;
  int height = 0;
  // Being a sorted map, it also fixes the order in which the regions reach the collection.
  std::map<std::string, std::vector<int>> regions;

  static const JsonRecordInfo& JsonDescription() {
    using E = AtlasPageFile;
    static const JsonRecordInfo info = JsonRecord<E>("AtlasPage")
                                           .Field("image", &E::image)
                                           .Field("width", &E::width, JsonFieldOptions::Between(1, 8192))
                                           .Field("height", &E::height, JsonFieldOptions::Between(1, 8192))
                                           .Field("regions", &E::regions)
                                           .Build();
    return info;
  }
};

}  // namespace

std::shared_ptr<engine::vorlSpriteCollectionData> ReadAtlasPage(std::string_view resource,
                                                                 std::string_view collectionName) {
  AtlasPageFile file;
  if (!ReadContentFile(resource, file)) return nullptr;
  const std::string name = std::string(resource) + ".json";
  const std::string folder(resource);
  // For "characters/menu/menu" this keeps "characters/menu/" and appends the image name. Without a
  // slash, npos + 1 wraps to 0 and the prefix is empty.
  const std::string picture = folder.substr(0, folder.rfind('/') + 1) + file.image;
  std::shared_ptr<engine::Texture> texture = engine::Texture::LoadResource(picture);
  if (!texture) {
    engine::Log::Error(name, ": the picture \"", picture, "\" cannot be read");
    return nullptr;
  }
  std::vector<engine::vorlSpriteRegion> regions;
  for (const auto& [region, box] : file.regions) {
    // The size test has to come first, because the other tests index the box.
    if (box.size() != 4 || box[2] <= 0 || box[3] <= 0 || box[0] < 0 || box[1] < 0 ||
        box[0] + box[2] > texture->width() || box[1] + box[3] > texture->height()) {
      engine::Log::Error(name, ": the region \"", region, "\" does not lie on the picture");
      return nullptr;
    }
    // Flips y from top-based to bottom-based: on a 256-high picture, y 10 and height 50 give 196.
    const auto top = static_cast<float>(texture->height() - box[1] - box[3]);
    regions.push_back({region, engine::Rect(static_cast<float>(box[0]), top, static_cast<float>(box[2]),
                                            static_cast<float>(box[3]))});
  }
  return engine::vorlSpriteCollectionData::CreateFromTexture(texture, regions, 1.0f, std::string(collectionName));
}
