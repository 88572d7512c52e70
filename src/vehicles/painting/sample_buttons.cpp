// The plainest ways to work a Brushwick from a scene: objects with a collider that act when they are pressed.
#include "engine/render/sprite_renderer.h"
#include "vehicles/painting/brushwick.h"

class BrushwickButton : public engine::Component {
 protected:
  // This one and the others of its kind under the same parent.
  template <class T>
  std::vector<engine::Ref<T>> Group() const {
    return (Owner().Parent() ? *Owner().Parent() : Owner()).GetAllInChildren<T>();
  }

  engine::Ref<Brushwick> m_Brushwick;

 private:
  void OnStart() override { m_Brushwick = engine::Find<Brushwick>(); }
};

// Chooses a tool, and leans over while it is the chosen one.
class BrushwickBrush final : public BrushwickButton {
 public:
  static void Describe(engine::Type<BrushwickBrush>& type) {
    type.Field("_DrawMode", &BrushwickBrush::_DrawMode).Field("_Brush", &BrushwickBrush::_Brush);
  }

 private:
  void OnPress() override {
    Owner().SetAngle(30);
    for (const auto& other : Group<BrushwickBrush>()) other->Reset(_DrawMode);
    if (m_Brushwick) m_Brushwick->Use(_DrawMode, _Brush ? _Brush->ReadPixels() : engine::Image());
  }
  void Reset(DrawMode chosen) const {
    if (chosen != _DrawMode) Owner().SetAngle(0);
  }

  DrawMode _DrawMode = DrawMode::Pencil;
  engine::Asset<engine::Sprite> _Brush;
};
ENGINE_COMPONENT(BrushwickBrush);

// Chooses its sprite's colour, and hangs lower while that is the chosen one.
class BrushwickColor final : public BrushwickButton {
 private:
  void OnPress() override {
    if (m_Brushwick) m_Brushwick->SetColor(engine::ToColor32(Color()));
    SetHeight(-0.8f);
    for (const auto& other : Group<BrushwickColor>()) other->Reset(Color());
  }
  void Reset(engine::Color chosen) const {
    if (chosen != Color()) SetHeight(0);
  }
  engine::Color Color() const { return Get<engine::SpriteRenderer>()->color; }
  void SetHeight(float y) const { Owner().SetLocalPosition(engine::Vec2(Owner().LocalPosition().x, y)); }
};
ENGINE_COMPONENT(BrushwickColor);

class ClearByClolor final : public BrushwickButton {
 public:
  static void Describe(engine::Type<ClearByClolor>& type) { type.Field("_ClearColor", &ClearByClolor::_ClearColor); }

 private:
  void OnPress() override {
    if (m_Brushwick) m_Brushwick->Clear(_ClearColor);
  }

  engine::Color32 _ClearColor{255, 255, 255, 255};
};
ENGINE_COMPONENT(ClearByClolor);

class ClearByTexture final : public BrushwickButton {
 private:
  void OnPress() override {
    if (m_Brushwick) m_Brushwick->Clear();
  }
};
ENGINE_COMPONENT(ClearByTexture);
