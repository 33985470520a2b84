#pragma once

#include <cstddef>
#include <memory>

#include "Source/characters/IBuff.h"

// The stacks of one buff kind, newest first. Nodes are shared, so a walk that spans frames keeps
// the node it stands on even when that node is removed meanwhile; a removed node is cut loose
// (it has no neighbours any more), which ends such a walk instead of leaving it dangling.
class BuffLinkedList {
public:
    struct Node {
        std::shared_ptr<IBuff> buff;
        // Toward the old end; owned.
        std::shared_ptr<Node> older;
        // Toward the new end.
        std::weak_ptr<Node> newer;
    };
    using NodePtr = std::shared_ptr<Node>;

    BuffLinkedList() = default;
    BuffLinkedList(const BuffLinkedList&) = delete;
    BuffLinkedList& operator=(const BuffLinkedList&) = delete;
    ~BuffLinkedList() { Clear(); }

    bool IsEmpty() const { return count == 0; }
    std::size_t Count() const { return count; }

    // The newest and the oldest stack; nullptr when empty.
    std::shared_ptr<IBuff> First() const { return first ? first->buff : nullptr; }
    std::shared_ptr<IBuff> Last() const { return last ? last->buff : nullptr; }
    const NodePtr& FirstNode() const { return first; }
    const NodePtr& LastNode() const { return last; }
    // The next newer node; nullptr at the new end and for a node no longer in a list.
    static NodePtr Newer(const NodePtr& node) { return node ? node->newer.lock() : nullptr; }

    void AddFirst(std::shared_ptr<IBuff> buff);
    // Drops the oldest stack; nothing when empty.
    void RemoveLast();
    void Clear();

    // Calls f with every stack, newest first. f must not change the list.
    template <typename F>
    void ForEach(F f) const {
        for (const Node* node = first.get(); node; node = node->older.get()) f(*node->buff);
    }

private:
    static void CutLoose(Node& node);

    NodePtr first;
    NodePtr last;
    std::size_t count = 0;
};
