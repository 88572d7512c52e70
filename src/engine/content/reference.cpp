/*
 * Turns a reference's text into the object or component it names. ResolveReference splits the text
 * at its colons, Locate finds the object by the way the path begins, and then the object or its
 * components are offered to the caller's test. A plain path is searched for outwards from the
 * referring object, while the other forms lead straight to one place.
 */
#include "engine/content/reference.h"

#include <charconv>

#include <fmt/core.h>

#include "engine/content/document.h"
#include "engine/content/type_info.h"
#include "engine/core/names.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

std::string_view TakeUpTo(char separator, std::string_view& text) {
  const std::string_view head = text.substr(0, text.find(separator));
  // Without a separator the head is the whole text, and the minimum keeps the removal within it,
  // leaving nothing.
  text.remove_prefix(std::min(text.size(), head.size() + 1));
  return head;
}

// For "panel/button" the object must be called button and its parent panel; what lies above panel
// does not matter.
bool PathEndsWith(const Object& object, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return object.Name() == path;
  return object.Name() == path.substr(slash + 1) && object.Parent() &&
         PathEndsWith(*object.Parent(), path.substr(0, slash));
}

// Goes down level by level and finishes a level before answering, so two matches at the same depth
// are an error, while a deeper namesake is ignored.
Object* Shallowest(std::vector<Object*> level, std::string_view path) {
  while (!level.empty()) {
    Object* found = nullptr;
    std::vector<Object*> below;
    for (Object* object : level) {
      if (PathEndsWith(*object, path)) {
        if (found) throw ContentError(fmt::format("\"{}\" could be {} or {}", path, found->Path(), object->Path()));
        found = object;
      }
      for (int i = 0; i < object->ChildCount(); ++i) below.push_back(&object->Child(i));
    }
    if (found) return found;
    level = std::move(below);
  }
  return nullptr;
}

// Searches the object's own subtree, itself included, then its parent's and so on up, and last the
// whole scene. The closest match wins, even if others exist further out.
Object* Nearest(Object& self, std::string_view path) {
  for (Object* scope = &self; scope; scope = scope->Parent().Get()) {
    if (Object* found = Shallowest({scope}, path)) return found;
  }
  const auto roots = self.OwningScene().Roots();
  return Shallowest({roots.begin(), roots.end()}, path);
}

// Follows a path of child names, "." and "..".
Object* Walk(Object* from, std::string_view path) {
  while (from && !path.empty()) {
    const std::string_view step = TakeUpTo('/', path);
    if (step != ".") from = (step == ".." ? from->Parent() : from->FindChild(step)).Get();
  }
  return from;
}

Object* FromTop(const Scene& document, std::string_view path) {
  const std::string_view name = TakeUpTo('/', path);
  const auto root = std::ranges::find(document.Roots(), name, &Object::Name);
  return root == document.Roots().end() ? nullptr : Walk(*root, path);
}

Object* Locate(std::string_view path, ReadScope scope) {
  // Comes before the test for self, because a template can be named from inside an asset too.
  if (path.starts_with('@')) {
    const Asset<Template> loaded = RequireTemplate(path.substr(1));
    if (scope.templates) scope.templates->push_back(loaded.Shared());
    return &loaded->Root();
  }
  if (!scope.self) throw ContentError(fmt::format("an asset can refer only to a template, not to \"{}\"", path));
  if (path.empty() || path.starts_with('.')) return Walk(scope.self, path);
  if (path.starts_with('/')) return FromTop(scope.self->OwningScene(), path.substr(1));
  return Nearest(*scope.self, path);
}

}  // namespace

Entity& ResolveReference(std::string_view text, ReadScope scope, bool (*accepts)(Entity&),
                         const std::type_info& wanted) {
  const std::string_view path = TakeUpTo(':', text);
  const std::string_view typeName = TakeUpTo(':', text);
  // Counts only components that pass both tests: "door:Button:1" passes over the first Button and
  // returns the second. Without a number it stays 0 and the first match is taken.
  int skip = 0;
  std::from_chars(text.data(), text.data() + text.size(), skip);

  Object* object = Locate(path, scope);
  if (!object) throw ContentError(fmt::format("there is no object \"{}\"", path));
  if (typeName.empty() && accepts(*object)) return *object;
  for (Component* component : object->Components()) {
    const bool named = typeName.empty() || component->GetType().IsCalled(typeName);
    if (named && accepts(*component) && skip-- == 0) return *component;
  }
  throw ContentError(fmt::format("{} has no {}", object->Path(), typeName.empty() ? DottedName(wanted) : typeName));
}

}  // namespace engine
