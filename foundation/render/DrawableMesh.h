// Base of the meshes the game generates (rings, soft trapezoids): the sprite whose uv and material
// they may take, an anchor the vertices are shifted to, and a colour and a scale laid over the
// generated colours and vertices (what colour tweens and scale animations drive).
// Every rebuild writes into the same mesh, so rebuilding leaves no mesh behind.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"
#include "engine/render/vorl/vorlSpriteCollectionData.h"
#include "foundation/tween/ITweenColor.h"

class DrawableMesh : public engine::Behaviour, public ITweenColor {
 public:
  enum class VerticalAnchor { Top = 0, Center = 1, Bottom = 2 };
  enum class HorizontalAnchor { Left = 0, Center = 1, Right = 2 };

  std::shared_ptr<engine::vorlSpriteCollectionData> data;
  std::string spriteAtlasName;
  std::shared_ptr<engine::vorlSpriteCollectionData> dataInstance;
  engine::Vector2 uvFromSprite;
  bool isUVFromSpriteAvailible = false;
  VerticalAnchor vertAnchor = VerticalAnchor::Top;
  HorizontalAnchor horizAnchor = HorizontalAnchor::Left;
  engine::Color color = engine::Color::white();
  std::vector<engine::Color> originalMeshColors;  // as last generated
  std::vector<engine::Vector3> originalVertices;
  engine::Vector2 scale{1, 1};

  engine::Color Color() const { return color; }
  void set_Color(engine::Color value);
  engine::Vector2 Scale() const { return scale; }
  void set_Scale(engine::Vector2 value);
  engine::MeshRenderer* CachedMeshRenderer();
  engine::MeshFilter* CachedMeshFilter();

  // Takes uv and material from the named sprite of `data`, when it has one.
  void CheckSpriteCollectionData();
  // Shifts the vertices so the anchor point of their box (which always holds the origin) is at 0.
  void RecalculateAnchor(std::vector<engine::Vector3>& vertices) const;

  virtual void UpdateMesh() {}
  virtual void SetBaseMeshColor(engine::Color /*color*/) {}
  virtual void UpdateAnimatedColors();
  virtual void UpdateAnimatedScale();

  engine::Color GetColor() const override { return color; }
  void SetColor(engine::Color value) override { set_Color(value); }

  void Awake() override { UpdateMesh(); }

 protected:
  // The mesh in the mesh filter, emptied for a rebuild.
  engine::Mesh& ClearedMesh();
  // Keeps what was generated and lays the colour and scale over it.
  void FinishRebuild();

 private:
  engine::Ref<engine::MeshFilter> meshFilter_;
  engine::Ref<engine::MeshRenderer> meshRenderer_;
};
