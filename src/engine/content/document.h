#pragma once

#include <memory>
#include <string>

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

class DocumentLoader;

// A scene read a part at a time, so that a large one spreads over frames: first its document and its objects, then at
// each step the fields of an even share of its components, in `parts` steps. It stays dormant, and is discarded unless
// whole.
class SceneBuild {
 public:
  SceneBuild(std::string_view address, int parts);
  ~SceneBuild();
  SceneBuild(const SceneBuild&) = delete;
  SceneBuild& operator=(const SceneBuild&) = delete;

  bool Continue();                           // true once it is whole
  Scene& Result() const { return *_scene; }  // the caller's to run or unload, once whole

 private:
  template <class Step>
  void InSource(Step step);

  std::size_t _componentsAStep = 1;
  std::string _source;
  Ref<Scene> _scene;
  std::unique_ptr<DocumentLoader> _loader;  // until it is whole
  RawValue _document;
};
// Builds an object from its description under the active scene's top, and wakes it.
Object& BuildObject(const Reader& description);

// Runs `read(Reader)` over an entry's JSON, adding the source file to what it throws.
void ReadDocument(const ContentEntry& entry, const std::function<void(const Reader&)>& read);

}  // namespace engine
