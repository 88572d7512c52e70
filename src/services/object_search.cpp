/*
 * Searches an object's tree by a test or by name. The name overloads turn the name into a test
 * with IsNamed; deep searches walk the tree in FindRecursive, while FindChild goes one level down
 * through AmongChildren. No match gives an empty reference.
 */
#include "services/object_search.h"

#include <cctype>

#include "engine/ui/controls/control.h"

namespace Engine::Common::GameObjectEx {
namespace {

// The test keeps only a view of the name, so it must not outlive the caller's string. Names must
// match in full; with ignoreCase "Boat" equals "BOAT". The fold takes unsigned char because
// tolower is undefined for negative values.
ObjectTest IsNamed(std::string_view name, bool ignoreCase) {
  const auto fold = [ignoreCase](unsigned char c) { return ignoreCase ? std::tolower(c) : c; };
  return [=](engine::Object& each) { return std::ranges::equal(each.Name(), name, {}, fold, fold); };
}

ObjectRef AmongChildren(ObjectRef object, const ObjectTest& test) {
  for (int i = 0; object && i < object->ChildCount(); ++i) {
    if (test(object->Child(i))) return object->Child(i);
  }
  return {};
}

}  // namespace

ObjectRef FindRecursive(ObjectRef object, const ObjectTest& test) {
  // Set inside the condition, after the test has passed, so it holds the match that ended the
  // walk.
  ObjectRef found;
  if (object)
    object->AnyInTree(engine::Search::IncludeInactive, [&](auto& each) { return test(each) && (found = each); });
  return found;
}

ObjectRef FindRecursive(ObjectRef object, std::string_view name, bool ignoreCase) {
  return FindRecursive(object, IsNamed(name, ignoreCase));
}

ObjectRef FindChild(ObjectRef object, const ObjectTest& test) {
  return object && test(*object) ? object : AmongChildren(object, test);
}

ObjectRef FindChild(ObjectRef object, std::string_view name, bool ignoreCase) {
  // Skips the object itself, unlike the overload above: on a "Panel" with a child "Panel" this
  // gives the child.
  return AmongChildren(object, IsNamed(name, ignoreCase));
}

ObjectRef FirstChild(ObjectRef object) {
  return object && object->ChildCount() > 0 ? object->Children().front() : nullptr;
}

ObjectRef LastChild(ObjectRef object) {
  return object && object->ChildCount() > 0 ? object->Children().back() : nullptr;
}

engine::Ref<engine::Component> FindSelectable(ObjectRef object) {
  // A disabled control doesn't end the search; the walk goes on to the next.
  return FindRecursive<engine::Control>(object, [](engine::Control& each) { return each.IsActiveAndEnabled(); });
}

}  // namespace Engine::Common::GameObjectEx
