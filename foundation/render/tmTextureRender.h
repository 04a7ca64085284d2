// Renderers drawing from atlases: they hold their collections (which keeps the atlas loaded), use
// the shared material of their source material and atlas, and draw meshes remapped into the atlas.
#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "foundation/render/tmTextureCollection.h"

// Declares the state that atlas renderers share and the hooks that vary between them. Public
// setters go through virtual functions that mark modifiedFlag; the protected builders use those
// marks to decide what to renew in sharedMesh and sharedMaterial. GUIDs and texture IDs are the
// public record, while the collection pointers are looked up from the GUIDs when needed.
class tmBatchObject;

// Lets a caller ask for a rebuild without knowing the concrete renderer.
class tmIRebuildable {
 public:
  virtual ~tmIRebuildable() = default;
  virtual void Rebuild() = 0;
};

class MaterialExtension {
 public:
  static inline const std::string LIGHTMAP_KEY = "_Lightmap";
  static std::shared_ptr<engine::Texture> GetLightmapTexture(const engine::Material& material);
  static void SetLightmapTexture(engine::Material& material, std::shared_ptr<engine::Texture> texture);
};

class tmTextureRenderBase : public engine::Behaviour, public tmIRebuildable {
 public:
  // Powers of two, so several changes fit in one int: a new main texture ID adds 2 and 4, which
  // makes 6.
  enum ModifiedFlags : int { ModifiedMesh = 1, ModifiedMaterial = 2, ModifiedUV1 = 4, ModifiedUV2 = 8 };
  static constexpr int kAllFlags = ModifiedMesh | ModifiedMaterial | ModifiedUV1 | ModifiedUV2;

  void Rebuild() override;
  virtual void SetModifiedFlag(int value);
  virtual void SetMesh(std::shared_ptr<engine::Mesh> m);
  virtual void SetMaterial(std::shared_ptr<engine::Material> m);
  virtual void SetMainTextureID(const std::string& id);
  virtual void SetLightmapTextureID(const std::string& id);

  // Not const, because the call may look up the collection and store it.
  const std::shared_ptr<tmTextureCollectionPlatform>& MainTexCollection();
  void set_MainTexCollection(std::shared_ptr<tmTextureCollectionPlatform> c);
  const std::shared_ptr<tmTextureCollectionPlatform>& LightmapCollection();
  void set_LightmapCollection(std::shared_ptr<tmTextureCollectionPlatform> c);
  const std::string& MainTexCollectionGUID() const { return mainTexCollectionGUID; }
  void set_MainTexCollectionGUID(const std::string& guid);
  const std::string& LightmapCollectionGUID() const { return lightmapCollectionGUID; }
  void set_LightmapCollectionGUID(const std::string& guid);
  const std::string& MainTextureID() const { return mainTextureID; }
  void set_MainTextureID(const std::string& id) { SetMainTextureID(id); }
  std::string MainTextureName();
  void set_MainTextureName(const std::string& textureName);
  const std::string& LightmapTextureID() const { return lightmapTextureID; }
  void set_LightmapTextureID(const std::string& id) { SetLightmapTextureID(id); }
  const tmTextureDefenition* MainTextureDefenition();
  const tmTextureDefenition* LightmapTextureDefenition();
  const std::shared_ptr<engine::Mesh>& SharedMesh();
  const std::shared_ptr<engine::Material>& SharedMaterial();
  // Reads the mesh from the component itself, which can differ from both mesh and sharedMesh.
  std::shared_ptr<engine::Mesh> RenderSharedMesh() const;
  engine::Renderer* CachedRenderer();
  const std::shared_ptr<engine::Mesh>& Mesh() const { return mesh; }
  void set_Mesh(std::shared_ptr<engine::Mesh> m) { SetMesh(std::move(m)); }
  const std::shared_ptr<engine::Material>& Material() const { return material; }
  void set_Material(std::shared_ptr<engine::Material> m) { SetMaterial(std::move(m)); }
  int ModifiedFlag() const { return modifiedFlag; }
  void Reset();

  void Awake() override;
  void OnDestroy() override;

  // The source mesh. sharedMesh is the atlas version built from it and the one handed to the
  // component.
  std::shared_ptr<engine::Mesh> mesh;
  std::shared_ptr<engine::Material> material;
  // set_MainTexCollection stores this without a platform postfix; set_MainTexCollectionGUID stores
  // the text as given.
  std::string mainTexCollectionGUID;
  std::string mainTextureID;
  std::string lightmapCollectionGUID;
  std::string lightmapTextureID;

 protected:
  virtual void BuildMesh();
  virtual void UpdateMaterial();
  // Virtual so that a renderer can put more into its material and into the key it is shared under,
  // as tmParticleSystemRender does.
  virtual std::shared_ptr<engine::Material> MaterialInstance(
      const std::shared_ptr<engine::Material>& source,
      const std::shared_ptr<tmTextureCollectionPlatform>& main,
      const std::shared_ptr<tmTextureCollectionPlatform>& lightmap);
  // Retains or releases both collections.
  void RetainCollections();
  void ReleaseCollections();

  // Null until resolved from the GUID. Read it through MainTexCollection() unless null is
  // acceptable, as in ReleaseCollections.
  std::shared_ptr<tmTextureCollectionPlatform> mainTexCollection;
  std::shared_ptr<tmTextureCollectionPlatform> lightmapCollection;
  std::shared_ptr<engine::Mesh> sharedMesh;
  std::shared_ptr<engine::Material> sharedMaterial;
  // Non-zero means a rebuild is due. Change it through SetModifiedFlag, since a direct write would
  // skip registration with the manager.
  int modifiedFlag = 0;
  engine::Ref<engine::MeshFilter> cachedMeshFilter;
  engine::Ref<engine::SkinnedMeshRenderer> cachedSkinnedMeshRenderer;
  // Filled on first use by CachedRenderer(), unlike the two refs above, which Awake fills.
  engine::Ref<engine::Renderer> cachedRenderer;
};

class tmTextureRender : public tmTextureRenderBase {
 public:
  tmBatchObject* batchObject();
  void Rebuild() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<tmBatchObject> batchObject_;
  // Tells "not looked up yet" from "looked up and none found"; batchObject_ is empty in both
  // cases.
  bool batchLookedUp_ = false;
};

class tmParticleSystemRender : public tmTextureRenderBase {
 public:
  bool useRenderQueue = false;
  // Replaces the source material's queue only while useRenderQueue is true.
  int renderQueue = 3000;

  void Awake() override;
  void OnDestroy() override;

 protected:
  std::shared_ptr<engine::Material> MaterialInstance(
      const std::shared_ptr<engine::Material>& source,
      const std::shared_ptr<tmTextureCollectionPlatform>& main,
      const std::shared_ptr<tmTextureCollectionPlatform>& lightmap) override;
};
