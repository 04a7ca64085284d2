/*
 * Draws a frame: each camera gathers items from the renderers it sees and from DrawMesh, and the
 * items are sorted back to front, projected to target pixels and clipped on the CPU. RenderFrame
 * runs the cameras in turn; for each, CollectMasks must fill masks_ before DrawItems cuts
 * triangles by them. DrawItems shapes one item at a time in shared scratch buffers and copies the
 * result into a queue, which FlushQueue thins by what later draws hide and hands to the back end.
 * Submitted items last one frame, whether it is drawn or skipped.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <array>
#include <string>
#include <map>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewClip.h"
#include "engine/render/vorl/vorlUIMask.h"

namespace engine {

namespace {

// The share f moves each channel towards the grey value: 0 keeps the colour, 1 gives full grey,
// and a red of 1 with grey 0.3 and f 0.5 becomes 0.65. Alpha stays.
Color Gray(Color c, float f) {
  const float g = c.grayscale();
  return {c.r + (g - c.r) * f, c.g + (g - c.g) * f, c.b + (g - c.b) * f, c.a};
}

// A camera's map from world points to target pixels (origin bottom-left, z the distance along
// its view), the same sums as Camera::WorldToScreenPoint, worked out once per camera and frame
// instead of once per vertex: the inverse of the camera's world matrix is the dear part.
class ScreenProjection {
 public:
  // Keeps a reference to the camera, so it must not outlive it, and reads its pose once: a camera
  // moved afterwards needs a new projection.
  explicit ScreenProjection(const Camera& camera)
      : camera_(camera), scale_(camera.transform()->lossyScale()), rect_(camera.pixelRect()), aspect_(camera.aspect()) {
    const Transform& t = *camera.transform();
    // Without a parent and with unit scale, the inverse is only a subtraction and the inverse
    // rotation, so the matrix inverse can be spared.
    plain_ = !t.parent() && t.localScale() == Vector3::one();
    if (plain_) {
      rotationInverse_ = t.rotation().Inverse();
      position_ = t.position();
    } else {
      worldToLocal_ = t.localToWorldMatrix().inverse();
    }
    if (camera.orthographic) height_ = camera.FrustumHeightAtDistance(0);
  }
  Vector3 operator()(Vector3 world) const {
    const Vector3 local = plain_ ? rotationInverse_ * (world - position_) : worldToLocal_.MultiplyPoint3x4(world);
    // The inverse world matrix divides by the camera's scale as well; multiplying by it again
    // brings distances back to world units.
    const Vector3 p{local.x * scale_.x, local.y * scale_.y, local.z * scale_.z};
    const float h = camera_.orthographic ? height_ : camera_.FrustumHeightAtDistance(p.z);
    // Fractions of the view, with 0.5 in the middle: height 10, aspect 2 and x 5 give 0.5 + 5 / 20
    // = 0.75, which is pixel 960 of a view 1280 wide. At zero height the point goes to the centre,
    // as there is nothing to divide by.
    const Vector3 v = h == 0.0f ? Vector3{0.5f, 0.5f, p.z} : Vector3{0.5f + p.x / (h * aspect_), 0.5f + p.y / h, p.z};
    return {rect_.x + v.x * rect_.width, rect_.y + v.y * rect_.height, v.z};
  }

 private:
  const Camera& camera_;
  bool plain_ = true;
  Quaternion rotationInverse_;
  Vector3 position_;
  Matrix4x4 worldToLocal_;
  Vector3 scale_;
  Rect rect_;
  float aspect_ = 1;
  float height_ = 0;
};

// Grayscale copies of textures for materials with "_GrayscaleFactor", made once per texture
// version and factor step.
class GrayCache {
 public:
  const Texture* Get(const std::shared_ptr<const Texture>& src, float factor) {
    // Rounds to one of 33 steps, so that a slowly changing factor makes at most 32 copies of a
    // texture: 0.5 gives step 16, and less than 1/64 gives step 0, the source itself.
    const int step = std::clamp(static_cast<int>(factor * 32.0f + 0.5f), 0, 32);
    if (step == 0) return src.get();
    auto& e = entries_[{src.get(), step}];
    // The key holds a bare address, which a new texture may take over from a dead one: the expired
    // owner shows that, and the version shows changed pixels.
    if (!e.copy || e.owner.expired() || e.version != src->version()) {
      e.copy = std::make_shared<Texture>(src->width(), src->height());
      e.copy->filterMode = src->filterMode;
      e.copy->set_premultipliedAlpha(src->premultipliedAlpha());
      const auto& in = src->rgba();
      auto& out = e.copy->mutableRgba();
      const float f = step / 32.0f;
      for (size_t i = 0; i < in.size(); i += 4) {
        const Color c = Gray(Color32(in[i], in[i + 1], in[i + 2], in[i + 3]), f);
        const Color32 g = c;
        out[i] = g.r, out[i + 1] = g.g, out[i + 2] = g.b, out[i + 3] = in[i + 3];
      }
      e.owner = src;
      e.version = src->version();
    }
    return e.copy.get();
  }
  // Runs at the end of a frame, when no waiting draw still points at a copy.
  void Prune() {
    for (auto it = entries_.begin(); it != entries_.end();)
      it = it->second.owner.expired() ? entries_.erase(it) : std::next(it);
  }

 private:
  struct Entry {
    std::weak_ptr<const Texture> owner;
    std::uint64_t version = 0;
    std::shared_ptr<Texture> copy;
  };
  std::map<std::pair<const Texture*, int>, Entry> entries_;
};

GrayCache& Grays() {
  static GrayCache cache;
  return cache;
}

// The masked-sprite shader: a material with mask slots ("_Mask0" to "_Mask2") shows only inside
// its masks. Slot k shows the part "_MaskK_Rect" (fractions of the texture "_MaskK") at
// "_PixelsPerUnit" texels per unit, centred on the origin of the space "_MaskK_Transform" takes
// world points into. A slot holding the black texture shows nothing. Returns whether the
// material is masked at all.
bool MaterialMaskWindows(const Material& mat, const Camera& camera, int targetH, std::vector<ScreenMask>& out) {
  static const char* const kTextures[] = {"_Mask0", "_Mask1", "_Mask2"};
  static const char* const kTransforms[] = {"_Mask0_Transform", "_Mask1_Transform", "_Mask2_Transform"};
  static const char* const kRects[] = {"_Mask0_Rect", "_Mask1_Rect", "_Mask2_Rect"};
  out.clear();
  bool masked = false;
  float ppu = mat.GetFloat("_PixelsPerUnit");
  if (!(ppu > 0)) ppu = 1;
  for (int k = 0; k < 3; ++k) {
    std::shared_ptr<Texture> tex = mat.GetTexture(kTextures[k]);
    if (!tex) continue;
    masked = true;
    // Counts as masked but adds no window: if the slots in use are all black, the result is true
    // with an empty list, unlike that of an unmasked material.
    if (tex == Texture::blackTexture()) continue;
    const Vector4 r = mat.GetVector(kRects[k]);
    // Half the shown width in mask units: half of a texture 256 texels wide, at 100 texels per
    // unit, is 1.28 units, so hw is 0.64.
    const float hw = r.z * static_cast<float>(tex->width()) / ppu * 0.5f;
    const float hh = r.w * static_cast<float>(tex->height()) / ppu * 0.5f;
    const Matrix4x4 toWorld = mat.GetMatrix(kTransforms[k]).inverse();
    const Vector3 local[4] = {{-hw, -hh, 0}, {hw, -hh, 0}, {hw, hh, 0}, {-hw, hh, 0}};
    ScreenMask window;
    for (int i = 0; i < 4; ++i) {
      const Vector3 sp = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(local[i]));
      window.corners[static_cast<size_t>(i)] = {sp.x, static_cast<float>(targetH) - sp.y};
    }
    out.push_back(window);
  }
  return masked;
}

// The slot-mask shader, for a skeleton region drawn through a mask: it cuts the parallelograms
// of its cut places ("_MaskedCut0".."_MaskedCut2") out of the region and draws the textures of
// its fill places ("_MaskedFill0".."_MaskedFill2") over it, inside the region's own parallelogram
// ("_MainTex_Vert1".."_Vert3"). A place's "_Vert1".."_Vert3" are a corner and its two neighbours in
// the place sprite's own space, which "_Transform" takes mesh points into; "_Rect" is the part of
// the texture the parallelogram shows. A place holding the black texture (or none) is empty.
struct MaskedPlace {
  std::shared_ptr<Texture> texture;
  ScreenMask quad;
  Vector4 rect;
};

// A place's property names, made once: the texture name, then "_Vert1".."_Vert3", "_Transform", "_Rect".
struct PlaceNames {
  std::string texture, vert[3], transform, rect;
  explicit PlaceNames(const std::string& t)
      : texture(t), vert{t + "_Vert1", t + "_Vert2", t + "_Vert3"}, transform(t + "_Transform"), rect(t + "_Rect") {}
};

const PlaceNames& MainPlace() {
  static const PlaceNames names("_MainTex");
  return names;
}

const std::array<PlaceNames, 3>& Places(bool cut) {
  static const std::array<PlaceNames, 3> fill{PlaceNames("_MaskedFill0"), PlaceNames("_MaskedFill1"),
                                              PlaceNames("_MaskedFill2")};
  static const std::array<PlaceNames, 3> cuts{PlaceNames("_MaskedCut0"), PlaceNames("_MaskedCut1"),
                                              PlaceNames("_MaskedCut2")};
  return cut ? cuts : fill;
}

// Only slot 0 of each kind is looked at: a material that has just slot 1 or 2 is drawn as one
// without places.
bool HasMaskedPlaces(const Material& mat) {
  return mat.HasProperty(Places(false)[0].texture) || mat.HasProperty(Places(true)[0].texture);
}

Vector3 PlaceVertex(const Material& mat, const PlaceNames& names, int n) {
  const Vector4 v = mat.GetVector(names.vert[static_cast<size_t>(n)]);
  return {v.x, v.y, v.z};
}

ScreenMask ToScreen(const Camera& camera, int targetH, const Matrix4x4& toWorld, const Vector3 (&c)[3]) {
  // The fourth corner follows from the other three: (0, 0), (4, 0) and (0, 3) give (4, 3). The
  // order runs round the outline, and the texture corners in DrawMaskedFills rely on it.
  const Vector3 corners[4] = {c[0], c[1], c[1] + c[2] - c[0], c[2]};
  ScreenMask m;
  for (size_t i = 0; i < 4; ++i) {
    const Vector3 sp = camera.WorldToScreenPoint(toWorld.MultiplyPoint3x4(corners[i]));
    m.corners[i] = {sp.x, static_cast<float>(targetH) - sp.y};
  }
  return m;
}

void MaskedPlaces(const Material& mat, bool cut, const Camera& camera, int targetH, const Matrix4x4& meshToWorld,
                  std::vector<MaskedPlace>& out) {
  out.clear();
  for (const PlaceNames& names : Places(cut)) {
    std::shared_ptr<Texture> tex = mat.GetTexture(names.texture);
    if (!tex || tex == Texture::blackTexture()) continue;
    const Vector3 local[3] = {PlaceVertex(mat, names, 0), PlaceVertex(mat, names, 1), PlaceVertex(mat, names, 2)};
    // The right-hand matrix acts first: from the place's own space back to the mesh, then on to
    // the world.
    const Matrix4x4 toWorld = meshToWorld * mat.GetMatrix(names.transform).inverse();
    out.push_back({std::move(tex), ToScreen(camera, targetH, toWorld, local), mat.GetVector(names.rect)});
  }
}

// The fill places of a region drawn through the slot-mask shader, over the region just drawn.
template <typename Sink>
void DrawMaskedFills(Sink&& draw, std::vector<ScreenVertex>& vertices, std::vector<int>& indices,
                     const Camera& camera, const DrawItem& d, const std::vector<MaskedPlace>& fills,
                     const std::vector<ScreenMask>& cuts, Color32 tint, int targetH) {
  const Material& mat = *d.material;
  const Vector3 main[3] = {PlaceVertex(mat, MainPlace(), 0), PlaceVertex(mat, MainPlace(), 1),
                           PlaceVertex(mat, MainPlace(), 2)};
  const ScreenMask region = ToScreen(camera, targetH, d.matrix, main);
  for (const MaskedPlace& fill : fills) {
    const Vector4 r = fill.rect;
    // Corners in the order of ToScreen: origin, along the first edge, opposite, along the second.
    const Vector2 uv[4] = {{r.x, r.y}, {r.x + r.z, r.y}, {r.x + r.z, r.y + r.w}, {r.x, r.y + r.w}};
    // The buffers still hold the region's triangles or the last fill's, which are overwritten
    // here, so the region must be queued before this. The size is set anew for each fill, as the
    // clipping below may change it.
    vertices.resize(4);
    for (size_t i = 0; i < 4; ++i) {
      ScreenVertex& v = vertices[i];
      v.x = fill.quad.corners[i].x;
      v.y = fill.quad.corners[i].y;
      v.color = tint;
      v.u = uv[i].x;
      v.v = 1.0f - uv[i].y;
    }
    indices.assign({0, 1, 2, 0, 2, 3});
    // A fill's parallelogram may reach past the region or over a cut place, so both limits are
    // applied to it as well.
    KeepTrianglesInsideWindows(vertices, indices, std::span<const ScreenMask>(&region, 1));
    CutTrianglesByWindows(vertices, indices, cuts);
    draw(fill.texture.get(), BlendMode::Alpha, vertices, indices);
  }
}

}  // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend) : backend_(std::move(backend)) {
  // Without a back end the system runs headless, so the other methods can use backend_ without a
  // null check.
  if (!backend_) backend_ = RenderBackend::CreateHeadless();
  if (backend_->ok()) Screen::SetSize(backend_->width(), backend_->height());
}

RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
  Engine* e = Engine::CurrentOrNull();
  return e ? e->GetSystem<RenderSystem>() : nullptr;
}

// Takes the item for one frame: each camera whose culling mask has the layer draws it, and it must
// be submitted again for the next frame. The item shares ownership of mesh and material, so the
// caller may let go of them. A null one is ignored.
void RenderSystem::DrawMesh(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> material,
                            const Matrix4x4& localToWorld, int sortingLayerID, int sortingOrder, int objectLayer,
                            int subMesh) {
  if (!mesh || !material) return;
  DrawItem d;
  d.mesh = std::move(mesh);
  d.material = std::move(material);
  d.matrix = localToWorld;
  d.sortingLayerID = sortingLayerID;
  d.sortingOrder = sortingOrder;
  d.objectLayer = objectLayer;
  d.subMesh = subMesh;
  submitted_.push_back(std::move(d));
}

void RenderSystem::OnRender() {
  if (frameFilter_ && !frameFilter_()) {
    // A skipped frame must drop its items too, or they would pile up and appear together in the
    // next one drawn.
    submitted_.clear();
    return;
  }
  RenderFrame();
}

void RenderSystem::RenderFrame() {
  if (!backend_->ok()) {
    submitted_.clear();
    return;
  }
  backend_->BeginFrame();
  const int w = backend_->width(), h = backend_->height();
  Screen::SetSize(w, h);
  std::vector<Camera*> cameras = Camera::allCameras();
  if (cameras.empty()) backend_->Clear(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)), Color::black());
  for (Camera* cam : cameras) {
    if (cam->targetTexture) {
      RenderToTexture(*cam, *cam->targetTexture);
      continue;
    }
    RenderCamera(*cam, w, h);
  }
  // The last camera may have left a smaller clip, which would cut off what the overlays draw
  // outside it.
  backend_->SetClip(Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
  OnOverlay.Invoke(*backend_);
  backend_->EndFrame();
  submitted_.clear();
  Grays().Prune();
  PruneGradientCache();
  PruneOcclusionCache();
  ++framesRendered_;
}

bool RenderSystem::RenderToTexture(Camera& camera, Texture& target) {
  // A back end without offscreen targets ends here. RenderFrame ignores the result and goes on
  // with the next camera.
  if (!backend_->BeginTarget(target.width(), target.height())) return false;
  // The camera measures itself against the target while it draws into it.
  auto saved = camera.targetTexture;
  auto proxy = std::make_shared<RenderTexture>(target.width(), target.height());
  // The target may be the camera's own texture, held by this very member: saved keeps it alive
  // while a proxy of the same size takes its place.
  camera.targetTexture = proxy;
  RenderCamera(camera, target.width(), target.height());
  camera.targetTexture = saved;
  backend_->EndTarget(target);
  return true;
}

void RenderSystem::RenderCamera(Camera& camera, int targetW, int targetH) {
  const Rect pr = camera.pixelRect();
  // Our pixel rectangles count from the bottom; the back ends count from the top.
  const Rect clip(pr.x, static_cast<float>(targetH) - pr.yMax(), pr.width, pr.height);
  if (camera.clearFlags == CameraClearFlags::SolidColor) backend_->Clear(clip, camera.backgroundColor);
  backend_->SetClip(clip);

  std::vector<DrawItem> items;
  Engine& engine = Engine::Current();
  for (Renderer* r : engine.FindObjectsOfType<Renderer>()) {
    if (!(camera.cullingMask & (1 << (r->gameObject()->layer() & 31)))) continue;
    r->CollectDraws(items, camera);
  }
  // Copied, not moved, since the cameras after this one draw from the same list.
  for (const DrawItem& d : submitted_)
    if (camera.cullingMask & (1 << (d.objectLayer & 31))) items.push_back(d);
  CollectMasks(camera, targetH);
  DrawItems(camera, items, targetW, targetH);
}

void RenderSystem::CollectMasks(const Camera& camera, int targetH) {
  masks_.clear();
  for (vorlUIMask* mask : Engine::Current().FindObjectsOfType<vorlUIMask>()) {
    if (!(camera.cullingMask & (1 << (mask->gameObject()->layer() & 31)))) continue;
    const Rect r = mask->LocalRect();
    const Matrix4x4& m = mask->transform()->localToWorldMatrix();
    const Vector3 local[4] = {{r.xMin(), r.yMin(), mask->depth}, {r.xMax(), r.yMin(), mask->depth},
                              {r.xMax(), r.yMax(), mask->depth}, {r.xMin(), r.yMax(), mask->depth}};
    ScreenMask sm;
    bool behind = false;
    float depth = 0;
    for (int i = 0; i < 4; ++i) {
      const Vector3 sp = camera.WorldToScreenPoint(m.MultiplyPoint3x4(local[i]));
      // Under perspective a corner at or behind the near plane has no usable place on the screen,
      // so the mask is left out whole.
      if (!camera.orthographic && sp.z <= camera.nearClipPlane) behind = true;
      sm.corners[static_cast<size_t>(i)] = {sp.x, static_cast<float>(targetH) - sp.y};
      // Adds up to the mean of the four corners: depths 4, 4, 6 and 6 give 5.
      depth += sp.z * 0.25f;
    }
    if (behind) continue;
    sm.depth = depth;
    masks_.push_back(sm);
  }
}

void RenderSystem::DrawItems(Camera& camera, std::vector<DrawItem>& items, int /*targetW*/, int targetH) {
  const Rect pr = camera.pixelRect();
  // Turned to a top-left origin: a lower half with y 0 and height 360 on a target 720 high starts
  // at 720 - 360 = 360.
  const Rect view(pr.x, static_cast<float>(targetH) - pr.yMax(), pr.width, pr.height);
  const bool reshape = backend_->prefersFewerPixels();
  struct Keyed {
    int layerValue;
    int order;
    float distance;
    size_t index;
  };
  const ScreenProjection toScreen(camera);
  std::vector<Keyed> keys;
  keys.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const DrawItem& d = items[i];
    // An item has a single depth, that of its bounds' centre, so it is drawn wholly before or
    // wholly after another, even where the two cross.
    const Vector3 centre = d.matrix.MultiplyPoint3x4(d.mesh->bounds().center);
    keys.push_back({SortingLayer::GetLayerValueFromID(d.sortingLayerID), d.sortingOrder,
                    toScreen(centre).z, i});
  }
  // Stable, so that items equal in layer, order and distance keep the order they were collected
  // in, with the submitted meshes after those of the renderers.
  std::stable_sort(keys.begin(), keys.end(), [](const Keyed& a, const Keyed& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.order != b.order) return a.order < b.order;
    return a.distance > b.distance;  // far first
  });

  for (const Keyed& k : keys) {
    const DrawItem& d = items[k.index];
    const Mesh& mesh = *d.mesh;
    const Material& mat = *d.material;
    const int n = mesh.vertexCount();
    if (n == 0) continue;
    const Color tint = mat.EffectiveTint();
    const float gray = Mathf::Clamp01(mat.grayscaleFactor());
    std::shared_ptr<const Texture> tex = mat.mainTexture();
    const Texture* drawTex = tex ? Grays().Get(tex, gray) : nullptr;
    const Vector2 uvScale = mat.mainTextureScale(), uvOffset = mat.mainTextureOffset();
    const bool hasColors = static_cast<int>(mesh.colors.size()) == n;
    const bool hasUv = static_cast<int>(mesh.uv.size()) == n;

    scratchVertices_.resize(static_cast<size_t>(n));
    scratchDepth_.resize(static_cast<size_t>(n));
    std::vector<bool> behind;
    // Stays empty for an orthographic camera, which switches off the near-plane test in addSub.
    if (!camera.orthographic) behind.assign(static_cast<size_t>(n), false);
    for (int i = 0; i < n; ++i) {
      const Vector3 world = d.matrix.MultiplyPoint3x4(mesh.vertices[i]);
      const Vector3 sp = toScreen(world);
      if (!camera.orthographic) behind[i] = sp.z <= camera.nearClipPlane;
      scratchDepth_[static_cast<size_t>(i)] = sp.z;
      Color c = hasColors ? mesh.colors[i] * tint : tint;
      // A textured draw gets its grey from the cached copy of the texture; only untextured colours
      // are turned grey here.
      if (!drawTex && gray > 0) c = Gray(c, gray);
      ScreenVertex& v = scratchVertices_[static_cast<size_t>(i)];
      v.x = sp.x;
      v.y = static_cast<float>(targetH) - sp.y;
      v.color = c;
      const Vector2 uv = hasUv ? mesh.uv[i] : Vector2{0, 0};
      v.u = uv.x * uvScale.x + uvOffset.x;
      // Mesh v counts from the bottom, screen v from the top: with scale 1 and offset 0, 0.25
      // becomes 0.75.
      v.v = 1.0f - (uv.y * uvScale.y + uvOffset.y);
    }
    scratchIndices_.clear();
    auto addSub = [&](int s) {
      const auto& tris = mesh.GetTriangles(s);
      for (size_t t = 0; t + 2 < tris.size(); t += 3) {
        // The vertex list is public and may have shrunk since the triangles were checked.
        if (tris[t] >= n || tris[t + 1] >= n || tris[t + 2] >= n) continue;
        // One corner behind the near plane drops the whole triangle; it is not clipped there.
        if (!behind.empty() && (behind[tris[t]] || behind[tris[t + 1]] || behind[tris[t + 2]])) continue;
        scratchIndices_.insert(scratchIndices_.end(), {tris[t], tris[t + 1], tris[t + 2]});
      }
    };
    if (d.subMesh < 0)
      for (int s = 0; s < mesh.subMeshCount(); ++s) addSub(s);
    else
      addSub(d.subMesh);
    // The fills of a slot mask take the tint of the region they lie in (a hidden slot hides them).
    const Color32 firstColor = scratchIndices_.empty() ? Color32(Color::white())
                                                       : scratchVertices_[static_cast<size_t>(scratchIndices_[0])].color;
    // A slot mask's fills lie in its own region, not in the triangles: those draws are left whole.
    const bool placed = HasMaskedPlaces(mat);
    const ViewFit fit = placed ? ViewFit::Inside : FitToView(scratchVertices_, scratchIndices_, view);
    if (fit == ViewFit::Outside) {
      ++culledDraws_;
      continue;
    }
    // The depths run in step with the vertices, and the steps after this one do not take them
    // along, so the clip that needs them comes first.
    ClipTrianglesByMasks(scratchVertices_, scratchIndices_, scratchDepth_, masks_);
    if (MaterialMaskWindows(mat, camera, targetH, windows_))
      KeepTrianglesInsideWindows(scratchVertices_, scratchIndices_, windows_);
    if (!placed) {
      if (fit == ViewFit::Beyond) ClipToView(scratchVertices_, scratchIndices_, view, reshape);
      // On success the scratch buffers hold coloured shapes that need neither the texture nor
      // blending, so they are queued without them.
      if (drawTex && reshape && GradientToBands(*drawTex, mat.blendMode, scratchVertices_, scratchIndices_)) {
        Queue(nullptr, BlendMode::Opaque, scratchVertices_, scratchIndices_, true);
        continue;
      }
      if (drawTex && reshape) TrimSeeThrough(*drawTex, mat.blendMode, scratchVertices_, scratchIndices_);
      Queue(drawTex, mat.blendMode, scratchVertices_, scratchIndices_, true);
      continue;
    }
    std::vector<MaskedPlace> cuts, fills;
    MaskedPlaces(mat, true, camera, targetH, d.matrix, cuts);
    MaskedPlaces(mat, false, camera, targetH, d.matrix, fills);
    std::vector<ScreenMask> cutQuads;
    for (const MaskedPlace& c : cuts) cutQuads.push_back(c.quad);
    CutTrianglesByWindows(scratchVertices_, scratchIndices_, cutQuads);
    // Queued unshaped: FlushQueue neither cuts these draws nor lets them hide others. The call
    // copies the buffers, which the fills then overwrite.
    Queue(drawTex, mat.blendMode, scratchVertices_, scratchIndices_, false);
    if (!fills.empty())
      DrawMaskedFills([this](const Texture* t, BlendMode b, const std::vector<ScreenVertex>& v,
                             const std::vector<int>& i) { Queue(t, b, v, i, false); },
                      scratchVertices_, scratchIndices_, camera, d, fills, cutQuads, firstColor, targetH);
  }
  FlushQueue(view);
}

// Copies the draw, so the caller may reuse its buffers at once. The texture is kept as a plain
// pointer and has to live until FlushQueue has run. Entries from queued_ onwards are old ones,
// whose vectors are filled again to spare allocations.
void RenderSystem::Queue(const Texture* texture, BlendMode blend, std::span<const ScreenVertex> vertices,
                         std::span<const int> indices, bool shaped) {
  if (vertices.empty() || indices.empty()) return;
  if (queued_ == queue_.size()) queue_.emplace_back();
  QueuedDraw& d = queue_[queued_++];
  d.texture = texture;
  d.blend = blend;
  d.shaped = shaped;
  d.vertices.assign(vertices.begin(), vertices.end());
  d.indices.assign(indices.begin(), indices.end());
}

void RenderSystem::FlushQueue(const Rect& view) {
  // Last to first: each draw learns what the draws after it hide, then adds what it hides itself.
  occlusion_.Reset(view);
  const bool split = backend_->prefersFewerPixels();
  // Tests before it counts down, so that the unsigned index ends at 0: three draws are visited as
  // 2, 1, 0.
  for (size_t i = queued_; i-- > 0;) {
    QueuedDraw& d = queue_[i];
    if (!d.shaped) continue;
    // Cut before it is added as an occluder, or the draw would be hidden by itself.
    hiddenPixels_ += occlusion_.CutHidden(d.vertices, d.indices, split);
    // Shown whole opaque, it is the same without blending, which costs less per pixel. The first
    // draw (often the sky) has nothing before it to hide.
    if (i > 0 && occlusion_.AddOccluders(d.texture, d.blend, d.vertices, d.indices)) d.blend = BlendMode::Opaque;
  }
  for (size_t i = 0; i < queued_; ++i) {
    const QueuedDraw& d = queue_[i];
    if (!d.indices.empty()) backend_->Draw(d.texture, d.blend, d.vertices, d.indices);
  }
  queued_ = 0;
}

bool RenderSystem::ReadFrame(Texture& into) { return backend_->ReadPixels(into); }

bool RenderSystem::SaveFramePNG(const std::filesystem::path& file) {
  Texture frame(1, 1);
  if (!ReadFrame(frame)) {
    Log::Error("Render: this back end keeps no frame to save");
    return false;
  }
  return frame.SavePNG(file);
}

// Scales without smoothing and overwrites dest, alpha included, with no blending. Of the material
// only the tint and the grey factor count, and null leaves the colours as they are. Grey is exact
// here, not in steps as in GrayCache.
void RenderSystem::Blit(const Texture& source, Texture& dest, const Material* material) {
  const Color tint = material ? material->EffectiveTint() : Color::white();
  const float gray = material ? Mathf::Clamp01(material->grayscaleFactor()) : 0.0f;
  for (int y = 0; y < dest.height(); ++y)
    for (int x = 0; x < dest.width(); ++x) {
      // Whole-number division rounds down: going from 4 columns to 8, column 5 reads column 2, and
      // the result stays below the source's width.
      const int sx = x * source.width() / dest.width(), sy = y * source.height() / dest.height();
      Color c = Color(source.GetPixel32(sx, sy)) * tint;
      if (gray > 0) c = Gray(c, gray);
      dest.SetPixel(x, y, c);
    }
}

}  // namespace engine
