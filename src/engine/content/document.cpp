/*
 * Builds scenes, templates and single objects from JSON documents. DocumentLoader does the shared
 * work: adding objects also records each component with its JSON, and ReadFields then goes through
 * that record, at once or in parts. Templates and single objects are read in one go, while
 * SceneBuild keeps the loader and the parsed document between steps. The recorded JSON is only
 * pointed at, so a document has to outlive the reading of its fields. Whatever fails on the way is
 * discarded with its scene, and the error gathers the object's path and the source file as it
 * passes up.
 */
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

  void AddSceneObjects(const Reader& document) {
    if (const auto overlay = document.Find("overlay")) _scene._overlay = overlay->Flag();
    if (const auto index = document.Find("buildIndex")) _scene._buildIndex = ReadValue<int>(*index);
    const Reader objects = document.Member("objects");
    for (std::size_t i = 0; i < objects.Size(); ++i) AddObject(objects[i], nullptr);
  }

  Object& AddObject(const Reader& description, Object* parent) {
    // The name is a placeholder until the real one is read, so an error about a missing name still
    // has a path to show.
    Object& object = Service<World>().NewObject("?", _scene, parent);
    const Reader own(description.Json());
    At(object, [&] {
      object._name = own.Member("name").Text();
      own.ForEachMember([&](const std::string& key, const Reader& value) { ReadMember(object, key, value); });
      if (const auto components = own.Find("components")) {
        for (std::size_t i = 0; i < components->Size(); ++i) AddComponent(object, (*components)[i]);
      }
    });
    // Children are added outside At. Inside it, an error in a child would get the path of every
    // ancestor put before its own.
    if (const auto children = own.Find("children")) {
      for (std::size_t i = 0; i < children->Size(); ++i) {
        if (!(*children)[i].IsNull()) AddObject((*children)[i], &object);
      }
    }
    return object;
  }

  void ReadFields() { ReadFields(_components.size()); }
  std::size_t Components() const { return _components.size(); }

  // Reads the fields of up to `count` more components, and says whether all are read and checked. A bound action is
  // checked against what its target takes once every target has been read.
  bool ReadFields(std::size_t count) {
    BoundActionChecks checks;  // only while it reads, since other documents may be read between its parts
    for (; count > 0 && _read < _components.size(); --count, ++_read) {
      const auto& [component, fields] = _components[_read];
      Object& owner = component->Owner();
      // The reader is given the owner and its list of templates in use as the context for the
      // component's fields.
      const Reader reader(*fields, {&owner, &owner._templatesInUse});
      At(*component, [&] { component->_type->Read(component, reader, {"type", "enabled", "stepOrder"}); });
      // Taken after each component, so that _bound[i] holds the checks of _components[i].
      _bound.push_back(checks.Take());
    }
    if (_read < _components.size()) return false;
    // Validation waits for the last part, so OnValidate can rely on the fields of the other
    // components having been read.
    for (std::size_t i = 0; i < _components.size(); ++i) {
      At(*_components[i].first, [&] {
        _components[i].first->OnValidate();
        for (const BoundActionChecks::Waiting& waiting : _bound[i]) BoundActionChecks::Check(waiting);
      });
    }
    return true;
  }

  // Takes the object out of its old place and links it into the scene without a parent.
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
      // Only the shape is checked here; AddObject reads the children afterwards.
      if (!value.IsList()) value.Fail("expected a list");
    } else if (key != "name" && key != "components") {
      value.Fail("an object has no such field");
    }
  }

  // One number scales all axes, and two leave z at 1: 2 gives (2, 2, 2) and [2, 3] gives (2, 3,
  // 1). Two numbers need this case of their own, because the codec of Vec3 would fill z with 0 and
  // flatten the object.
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
    // The fields wait until every object and component exists; only the two settings above are
    // applied at once.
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
  // Each component with its description, which belongs to the parsed document and must still be
  // there in ReadFields.
  std::vector<std::pair<Component*, const nlohmann::json*>> _components;
  std::size_t _read = 0;                                        // of _components
  std::vector<std::vector<BoundActionChecks::Waiting>> _bound;  // by component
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
  // From here on the template owns the scene: if reading throws, the scene is discarded when the
  // last holder of the template lets go.
  const Asset<Template> loaded = MakeAsset<Template>(scene);
  loaded->SetAddress(entry.address);

  std::vector<Asset<Template>>& stack = Service<TemplatesInProgress>().stack;
  stack.push_back(loaded);
  // Runs on failure too, so a template that could not be read does not stay listed as in progress.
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
  // The scene may have gone before the template, and the reference is then empty.
  if (_document) Discard(*_document);
}

Asset<Template> RequireTemplate(std::string_view address) {
  // If A refers to B and B back to A, the second request for A gets the asset that is still being
  // filled. The cache would find its empty entry instead and report that A refers to itself.
  for (const Asset<Template>& loading : Service<TemplatesInProgress>().stack) {
    if (loading->Address() == address) return loading;
  }
  const Asset<Template> loaded = detail::LoadCached(address, ReadTemplate).As<Template>();
  if (!loaded) detail::ThrowWrongAssetType(address, typeid(Template));
  return loaded;
}

SceneBuild::SceneBuild(std::string_view address, int parts) {
  const ContentEntry& entry = Service<ContentStore>().Require(address, "scene");
  _source = entry.source;
  Scene& scene = Service<World>().NewScene(entry.address);
  _scene = scene;
  _loader = std::make_unique<DocumentLoader>(scene);
  InSource([&] {
    // Kept as a member because the loader points into it until the last step.
    _document = ParseDocument(entry);
    _loader->AddSceneObjects(_document.Read());
  });
  // Rounded up, so that `parts` steps are enough: 10 components in 4 parts give (10 + 3) / 4 = 3 a
  // step, read as 3, 3, 3 and 1. The lower bound of 1 keeps every step moving forward.
  _componentsAStep = std::max<std::size_t>((_loader->Components() + parts - 1) / std::max(parts, 1), 1);
}

SceneBuild::~SceneBuild() {
  // A loader that is still there means the scene is not whole. After the last step the scene is
  // the caller's and is left alone.
  if (_loader && _scene) Discard(*_scene);
}

bool SceneBuild::Continue() {
  if (!_loader) return true;
  // Other code runs between the steps and may have unloaded the scene.
  if (!_scene) throw ContentError(fmt::format("{}: the scene went before it was whole", _source));
  bool whole = false;
  InSource([&] { whole = _loader->ReadFields(_componentsAStep); });
  if (!whole) return false;
  // The loader goes first, since it points into the document.
  _loader.reset();
  DiscardDocument(std::exchange(_document, {}));
  return true;
}

template <class Step>
void SceneBuild::InSource(Step step) {
  try {
    step();
  } catch (const ContentError& error) {
    _loader.reset();
    // The clean-up is done here because a constructor that throws gets no destructor call.
    // Emptying _scene keeps the scene from being discarded twice.
    if (_scene) Discard(*std::exchange(_scene, {}));
    throw ContentError(fmt::format("{}: {}", _source, error.what()));
  }
}

Scene& ReadScene(std::string_view address) {
  SceneBuild build(address, 1);
  while (!build.Continue()) {
  }
  return build.Result();
}

Object& BuildObject(const Reader& description) {
  World& world = Service<World>();
  Scene& workshop = world.NewScene("");
  // On failure this takes the half-built object along with its scene. On success the object has
  // already moved out, and only the empty workshop goes.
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
    // `read` must not keep pointers into the JSON, which is discarded as soon as it returns.
    read(document.Read());
    DiscardDocument(std::move(document));
  } catch (const ContentError& error) {
    throw ContentError(fmt::format("{}: {}", entry.source, error.what()));
  }
}

}  // namespace engine
