#include "Source/characters/BuffLinkedList.h"

#include <utility>

void BuffLinkedList::AddFirst(std::shared_ptr<IBuff> buff)
{
    auto node = std::make_shared<Node>();
    node->buff = std::move(buff);
    node->older = first;
    if (first)
        first->newer = node;
    else
        last = node;
    first = std::move(node);
    ++count;
}

void BuffLinkedList::RemoveLast()
{
    if (!last) return;
    NodePtr removed = std::exchange(last, last->newer.lock());
    if (last)
        last->older.reset();
    else
        first.reset();
    CutLoose(*removed);
    --count;
}

void BuffLinkedList::Clear()
{
    // Node by node from the new end: a long chain of owning links would otherwise be freed by a
    // recursion as deep as the list is long.
    NodePtr node = std::exchange(first, nullptr);
    last.reset();
    count = 0;
    while (node) {
        NodePtr older = std::move(node->older);
        CutLoose(*node);
        node = std::move(older);
    }
}

void BuffLinkedList::CutLoose(Node& node)
{
    node.older.reset();
    node.newer.reset();
}
