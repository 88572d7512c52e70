#pragma once

#include "engine/content/asset.h"
#include "engine/content/store.h"
#include "engine/scene/scene.h"

namespace engine {

// A tree of objects that never wakes, kept to be copied.
class Template final : public Resource {
 public:
  explicit Template(Scene& document) : _document(document) {}
  ~Template() override;

  Object& Root() const { return *_document->Roots().front(); }

 private:
  Ref<Scene> _document;
};

// All of these throw ContentError, naming the source file, the object's path and the field.
Asset<Template> RequireTemplate(std::string_view address);
Scene& ReadScene(std::string_view address);  // dormant, and the caller's to run or unload
// Builds an object from its description under the active scene's top, and wakes it.
Object& BuildObject(const Reader& description);

// Runs `read(Reader)` over an entry's JSON, adding the source file to what it throws.
void ReadDocument(const ContentEntry& entry, const std::function<void(const Reader&)>& read);

}  // namespace engine
