#pragma once

#include <optional>
#include <vector>

#include "boats/touch/object_drag.h"
#include "services/u_random.h"

// A place that always offers one thing to take: half a second after the child has it, the next one jumps up.
class ObjectOnShelf : public engine::Component {
 public:
  using ObjectDrag = Game::Games::Boats::ObjectDrag;

  static void Describe(engine::Type<ObjectOnShelf>& type);

  virtual void AddOnShelf();
  virtual void MoveObject();  // into its place, where it wakes
  void RotateObject();
  virtual void DropOut();  // the child has touched it

  URandom& rand();  // of indices into the templates

 protected:
  void OnStart() override;
  void OnEnable() override;

  // Makes the thing that the shelf holds, still asleep and hidden.
  void Stock(const engine::Ref<ObjectDrag>& prefab);
  engine::Vec3 RestingPlace() const;

  std::vector<engine::Ref<ObjectDrag>> _prefabs;
  float _onShelfRotation = -30;
  int _onShelfOrder = -5;
  int _hiddenOrder = -8;  // while it jumps up
  float _duration = 0.5f;
  engine::ActionEvent _onAdd;
  engine::Ref<ObjectDrag> _onshelf;

 private:
  static constexpr float _dropInScale = 0.7f;

  void Restock();

  engine::Ref<ObjectOnShelf> _commonRandomWith;  // the shelf whose draws it shares
  std::optional<URandom> _rand;
  bool _restockIsDue = false;
};
