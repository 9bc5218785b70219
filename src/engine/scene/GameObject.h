#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Component;
class RectTransform;

/// Which placement survives a change of parent. A rectangle's local placement is its anchored position.
enum class Keep { Local, World };

/// Whether a search enters inactive objects.
enum class Search { Active, All };

/// A named node of the scene tree, with a placement, children and components. Once it is destroyed its fields can
/// still be read, but it has neither parent, children nor components, and cannot be given any.
class GameObject final : public SceneObject {
public:
    ~GameObject() override;

    static Ref<GameObject> Create(std::string name, const Ref<GameObject>& parent = nullptr);
    /// An object with a `RectTransform`.
    static Ref<GameObject> CreateRect(std::string name, const Ref<GameObject>& parent = nullptr);

    /// A copy of this object and its descendants, with the exposed fields of their components.
    Ref<GameObject> Clone(const Ref<GameObject>& parent = nullptr) const;
    void DestroyNow() override;
    void DestroyChildren();
    /// Makes this a root that survives changes of scene.
    void MakePersistent();

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the root down, joined by slashes.
    std::string Path() const;

    std::string Tag;
    /// From 0 to 31, for cameras and physics queries.
    int Layer = 0;

    bool IsActiveSelf() const { return _activeSelf; }
    /// Whether this object and all its ancestors are active.
    bool IsActive() const { return _active; }
    void SetActive(bool active);

    // The tree.

    GameObject* Parent() const { return _parent; }
    void SetParent(const Ref<GameObject>& parent, Keep keep = Keep::Local);
    /// True for the object itself, too.
    bool IsUnder(const GameObject& ancestor) const;
    int ChildCount() const { return static_cast<int>(_children.size()); }
    /// Empty when out of range.
    Ref<GameObject> ChildAt(int index) const;
    /// A snapshot, safe to walk while the tree changes.
    std::vector<Ref<GameObject>> Children() const;
    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<GameObject>>& ChildList() const { return _children; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    /// The object at a path such as "Container/Close" or "../Icon", active or not, or its component; it may be absent.
    template <class T = GameObject>
    Ref<T> Find(std::string_view path) const {
        GameObject* node = Walk(path);
        if constexpr (std::is_same_v<T, GameObject>) {
            return node;
        } else {
            return node ? node->Get<T>() : nullptr;
        }
    }

    /// As `Find`, for what must be there: its absence is a content error.
    template <class T = GameObject>
    Ref<T> Child(std::string_view path) const {
        Ref<T> child = Find<T>(path);
        if (!child) {
            ReportMissing(path, typeid(T));
        }
        return child;
    }

    // Components. `T` may be a base class or an interface.

    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        Ref<T> added = component.get();
        Attach(std::move(component));
        return added;
    }

    template <class T>
    Ref<T> Get() const {
        return Cast<T>(FindComponent(&Is<T>));
    }

    template <class T>
    Ref<T> GetOrAdd() {
        Ref<T> component = Get<T>();
        return component ? component : Add<T>();
    }

    /// Looks at this object first, then at its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        return Cast<T>(FindInParents(&Is<T>));
    }

    /// Looks at this object first, then at its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        return Cast<T>(FindInChildren(&Is<T>, search));
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return CastAll<T>(Collect(&Is<T>, false, Search::All));
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        return CastAll<T>(Collect(&Is<T>, true, search));
    }

    /// The live list, for walks that change nothing.
    const std::vector<std::unique_ptr<Component>>& ComponentList() const { return _components; }
    RectTransform* GetRectTransform() const { return _rect; }

    /// Calls the exposed method of that name on every component that has one, and tells whether any had.
    bool Send(std::string_view method, const std::string& argument = {});

    // Placement. Setting a `Vec2` leaves z as it is. Rotations are in degrees.

    Vec3 LocalPosition() const { return _position; }
    void SetLocalPosition(Vec3 position);
    void SetLocalPosition(Vec2 position) { SetLocalPosition(Vec3(position, _position.z)); }
    void SetLocalX(float x) { SetLocalPosition(Vec2(x, _position.y)); }
    void SetLocalY(float y) { SetLocalPosition(Vec2(_position.x, y)); }

    Vec3 LocalScale() const { return _scale; }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(Vec2 scale) { SetLocalScale(Vec3(scale, _scale.z)); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 LocalRotation() const { return _rotation; }
    void SetLocalRotation(Vec3 degrees);
    void SetLocalRotation(float zDegrees) { SetLocalRotation(Vec3(0, 0, zDegrees)); }

    /// In the world.
    Vec3 Position() const;
    void SetPosition(Vec3 position);
    void SetPosition(Vec2 position);
    Vec3 Rotation() const;
    void SetRotation(Vec3 degrees);
    /// The product of the scales from the root down.
    Vec3 WorldScale() const;

    const Affine& LocalToWorld() const;
    Vec3 ToWorld(Vec3 localPoint) const;
    Vec2 ToWorld(Vec2 localPoint) const { return LocalToWorld().Point(localPoint); }
    Vec3 ToLocal(Vec3 worldPoint) const;
    Vec2 ToLocal(Vec2 worldPoint) const { return LocalToWorld().Inverse().Point(worldPoint); }

private:
    friend class Assembly;
    friend class Component;
    friend class RectTransform;
    friend class SceneTree;

    using Filter = bool (*)(Component&);

    explicit GameObject(std::string name);

    template <class T>
    static bool Is(Component& component) {
        return dynamic_cast<T*>(&component) != nullptr;
    }

    template <class T>
    static Ref<T> Cast(const Ref<Component>& component) {
        return component.template As<T>();
    }

    template <class T>
    static std::vector<Ref<T>> CastAll(const std::vector<Ref<Component>>& components) {
        std::vector<Ref<T>> cast;
        for (const Ref<Component>& component : components) {
            cast.push_back(Cast<T>(component));
        }
        return cast;
    }

    GameObject* Walk(std::string_view path) const;
    void ReportMissing(std::string_view path, const std::type_info& type) const;
    Ref<Component> FindComponent(Filter filter) const;
    Ref<Component> FindInParents(Filter filter) const;
    Ref<Component> FindInChildren(Filter filter, Search search) const;
    std::vector<Ref<Component>> Collect(Filter filter, bool descend, Search search) const;
    void ListComponents(std::vector<Component*>& list) const;

    void Adopt(std::unique_ptr<Component> component);
    void Attach(std::unique_ptr<Component> component);
    std::vector<std::unique_ptr<GameObject>>& Siblings() const;
    std::unique_ptr<GameObject> Unlink();
    static void Link(std::unique_ptr<GameObject> object, GameObject* parent);
    void NotifyChildrenChanged();
    void RefreshActive();
    void SpreadActive(std::vector<Component*>& parentsFirst, std::vector<Component*>& childrenFirst);
    static void RunActivityHooks(const std::vector<Component*>& parentsFirst,
                                 const std::vector<Component*>& childrenFirst);
    void Condemn();
    static void Bury(std::unique_ptr<GameObject> object);
    void InvalidatePlacement();

    std::string _name;
    GameObject* _parent = nullptr;
    std::vector<std::unique_ptr<GameObject>> _children;
    std::vector<std::unique_ptr<Component>> _components;
    RectTransform* _rect = nullptr;

    Vec3 _position{0};
    Vec3 _rotation{0};
    Vec3 _scale{1};
    mutable Affine _localToWorld;
    mutable float _worldZ = 0;
    mutable bool _placementStale = true;

    bool _activeSelf = true;
    bool _active = false;
    bool _persistent = false;
    /// From the start of destruction: the object is pinned where it is while its components take their leave.
    bool _condemned = false;
};

}  // namespace Engine
