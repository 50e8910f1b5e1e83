#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/display/DisplayObject.h"

namespace rt {

class DisplayObjectContainer : public DisplayObject {
public:
    DisplayObjectContainer() = default;
    // Children that outlive their container (held elsewhere) lose their parent here.
    ~DisplayObjectContainer() override;

    // Adding a child that already has a parent removes it there first; re-adding moves it to the top.
    // ADDED (bubbling) goes to the child, ADDED_TO_STAGE to the child and its descendants when on stage.
    DisplayObjectPtr addChild(const DisplayObjectPtr& child);
    DisplayObjectPtr addChildAt(const DisplayObjectPtr& child, int index);
    // Removing a child that is not ours does nothing and returns null (never a crash).
    DisplayObjectPtr removeChild(const DisplayObjectPtr& child);
    DisplayObjectPtr removeChild(DisplayObject* child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    DisplayObjectPtr getChildAt(int index) const;  // null outside the range
    DisplayObjectPtr getChildByName(const std::string& name) const;
    template <class T>
    std::shared_ptr<T> child(const std::string& name) const {
        return std::dynamic_pointer_cast<T>(getChildByName(name));
    }
    int getChildIndex(const DisplayObject* child) const;  // -1 when not a child
    void setChildIndex(const DisplayObjectPtr& child, int index);
    void swapChildren(const DisplayObjectPtr& a, const DisplayObjectPtr& b);
    void swapChildrenAt(int a, int b);
    bool contains(const DisplayObject* d) const;  // itself or any descendant
    int numChildren() const { return static_cast<int>(children_.size()); }
    const std::vector<DisplayObjectPtr>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }
    bool isInteractive() const override { return true; }

    // Topmost interactive object under a stage point (the contract's targeting rules), or null.
    DisplayObjectPtr hitTarget(double stageX, double stageY);

    Value get(const std::string& name) const override;  // numChildren, mouseChildren, then named children
    void set(const std::string& name, const Value& v) override;
    std::string className() const override { return "DisplayObjectContainer"; }

protected:
    // Hooks for subclasses (timeline bookkeeping).
    virtual void childRemoved(const DisplayObjectPtr&) {}

private:
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

using DisplayObjectContainerPtr = std::shared_ptr<DisplayObjectContainer>;

template <class T>
std::shared_ptr<T> DisplayObject::host() const {
    for (auto p = parent(); p; p = p->parent())
        if (auto t = std::dynamic_pointer_cast<T>(p)) return t;
    return nullptr;
}

}  // namespace rt
