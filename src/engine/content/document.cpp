#include "engine/content/document.h"

#include <fmt/core.h>

#include "engine/content/action_event.h"
#include "engine/content/codecs.h"
#include "engine/content/preparation.h"
#include "engine/content/type_info.h"
#include "engine/core/scope_exit.h"
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace engine {

// Fills a dormant scene: first every object and component, then their fields, so that references can point anywhere.
class DocumentLoader {
 public:
  explicit DocumentLoader(Scene& scene) : _scene(scene) {}

  void ReadScene(const Reader& document) {
    if (const auto overlay = document.Find("overlay")) _scene._overlay = overlay->Flag();
    if (const auto index = document.Find("buildIndex")) _scene._buildIndex = ReadValue<int>(*index);
    const Reader objects = document.Member("objects");
    for (std::size_t i = 0; i < objects.Size(); ++i) AddObject(objects[i], nullptr);
    ReadFields();
  }

  Object& AddObject(const Reader& description, Object* parent) {
    Object& object = Service<World>().NewObject("?", _scene, parent);
    const Reader own(description.Json());
    At(object, [&] {
      object._name = own.Member("name").Text();
      own.ForEachMember([&](const std::string& key, const Reader& value) { ReadMember(object, key, value); });
      if (const auto components = own.Find("components")) {
        for (std::size_t i = 0; i < components->Size(); ++i) AddComponent(object, (*components)[i]);
      }
    });
    if (const auto children = own.Find("children")) {
      for (std::size_t i = 0; i < children->Size(); ++i) {
        if (!(*children)[i].IsNull()) AddObject((*children)[i], &object);
      }
    }
    return object;
  }

  // A bound action is checked against what its target takes once every target has been read.
  void ReadFields() {
    std::vector<std::vector<BoundActionChecks::Waiting>> bound;
    for (const auto& [component, fields] : _components) {
      Object& owner = component->Owner();
      const Reader reader(*fields, {&owner, &owner._templatesInUse});
      At(*component, [&] { component->_type->Read(component, reader, {"type", "enabled", "stepOrder"}); });
      bound.push_back(_boundActions.Take());
    }
    for (std::size_t i = 0; i < _components.size(); ++i) {
      At(*_components[i].first, [&] {
        _components[i].first->OnValidate();
        for (const BoundActionChecks::Waiting& waiting : bound[i]) BoundActionChecks::Check(waiting);
      });
    }
  }

  static void MoveTo(Object& root, Scene& scene) {
    root.Unlink();
    root.Link(scene, nullptr);
  }

 private:
  static void ReadMember(Object& object, std::string_view key, const Reader& value) {
    if (key == "tag") {
      object._tag = value.Text();
    } else if (key == "layer") {
      object._layer = LayerByName(value.Text());
    } else if (key == "active") {
      object._activeSelf = value.Flag();
    } else if (key == "position") {
      object.SetLocalPosition(ReadValue<Vec3>(value));
    } else if (key == "rotation") {
      object.SetLocalRotation(ReadValue<Quat>(value));
    } else if (key == "scale") {
      object.SetLocalScale(ReadScale(value));
    } else if (key == "children") {
      if (!value.IsList()) value.Fail("expected a list");
    } else if (key != "name" && key != "components") {
      value.Fail("an object has no such field");
    }
  }

  static Vec3 ReadScale(const Reader& value) {
    if (value.IsNumber()) return Vec3(value.Float());
    return value.Size() == 2 ? Vec3(ReadValue<Vec2>(value), 1) : ReadValue<Vec3>(value);
  }

  void AddComponent(Object& object, const Reader& description) {
    if (description.IsNull()) return;
    const TypeInfo& type = RequireType(description.Member("type"));
    if (!type.makeComponent) description.Fail(type.name + " is not a component");
    Component& component = object.AttachDormant(type.makeComponent());
    if (const auto enabled = description.Find("enabled")) component._enabled = enabled->Flag();
    if (const auto order = description.Find("stepOrder")) component._stepOrder = ReadValue<int>(*order);
    _components.emplace_back(&component, &description.Json());
  }

  template <class Step>
  static void At(const Object& object, Step step) {
    InContext(step, [&] { return object.Path(); });
  }
  template <class Step>
  static void At(const Component& component, Step step) {
    InContext(step, [&] { return fmt::format("{}: {}", component.Owner().Path(), component._type->name); });
  }
  template <class Step, class Place>
  static void InContext(Step step, Place place) {
    try {
      step();
    } catch (const ContentError& error) {
      throw ContentError(fmt::format("{}: {}", place(), error.what()));
    }
  }

  Scene& _scene;
  std::vector<std::pair<Component*, const nlohmann::json*>> _components;
  BoundActionChecks _boundActions;
};

namespace {

void Discard(Scene& scene) { Service<World>().Unload(std::array{&scene}); }

// Templates may refer to each other in a ring; these are the ones whose fields are being read.
struct TemplatesInProgress {
  std::vector<Asset<Template>> stack;
};

Asset<Resource> ReadTemplate(std::string_view address) {
  const ContentEntry& entry = Service<ContentStore>().Require(address, "template");
  Scene& scene = Service<World>().NewScene(entry.address);
  const Asset<Template> loaded = MakeAsset<Template>(scene);
  loaded->SetAddress(entry.address);

  std::vector<Asset<Template>>& stack = Service<TemplatesInProgress>().stack;
  stack.push_back(loaded);
  const ScopeExit pop([&] { stack.pop_back(); });
  ReadDocument(entry, [&](const Reader& document) {
    DocumentLoader loader(scene);
    loader.AddObject(document.Member("root"), nullptr);
    loader.ReadFields();
  });
  return loaded;
}

}  // namespace

Template::~Template() {
  if (_document) Discard(*_document);
}

Asset<Template> RequireTemplate(std::string_view address) {
  for (const Asset<Template>& loading : Service<TemplatesInProgress>().stack) {
    if (loading->Address() == address) return loading;
  }
  const Asset<Template> loaded = detail::LoadCached(address, ReadTemplate).As<Template>();
  if (!loaded) detail::ThrowWrongAssetType(address, typeid(Template));
  return loaded;
}

Scene& ReadScene(std::string_view address) {
  const ContentEntry& entry = Service<ContentStore>().Require(address, "scene");
  Scene& scene = Service<World>().NewScene(entry.address);
  ScopeExit discard([&] { Discard(scene); });
  ReadDocument(entry, [&](const Reader& document) { DocumentLoader(scene).ReadScene(document); });
  discard.Cancel();
  return scene;
}

Object& BuildObject(const Reader& description) {
  World& world = Service<World>();
  Scene& workshop = world.NewScene("");
  const ScopeExit discard([&] { Discard(workshop); });
  DocumentLoader loader(workshop);
  Object& object = loader.AddObject(description, nullptr);
  loader.ReadFields();
  DocumentLoader::MoveTo(object, world.Active());
  world.RefreshActivity(object);
  return object;
}

void ReadDocument(const ContentEntry& entry, const std::function<void(const Reader&)>& read) {
  try {
    RawValue document = ParseDocument(entry);
    read(document.Read());
    DiscardDocument(std::move(document));
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", entry.source, error.what()));
  }
}

}  // namespace engine
