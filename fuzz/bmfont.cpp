// The BMFont reader: every glyph it keeps lies on its page.
#include "FuzzSupport.h"
#include "engine/render/vorl/vorlFontData.h"

FUZZ_QUIET_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = fuzz::Text(data, size);
  std::string page;
  engine::vorlFontData::ParseBMFont(text, 0, 0, 1.0f, &page);  // the page size the font declares
  std::shared_ptr<engine::vorlFontData> font = engine::vorlFontData::ParseBMFont(text, 64, 32, 1.0f);
  if (!font) return 0;
  for (const auto& [id, glyph] : font->charDict) {
    for (float u : {glyph.uv0.x, glyph.uv1.x, glyph.uv0.y, glyph.uv1.y})
      if (!(u >= 0.0f && u <= 1.0f)) fuzz::Broken("a glyph off its page");
  }
  return 0;
}
