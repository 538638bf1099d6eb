// Reading and writing the state document by key.
#pragma once

#include "sim/model/state.h"

#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace sim {

// A place in the document, which need not exist: reading gives the default and writing creates the way to it.
// It holds a path and no pointer, so it outlives every change and refresh. A default Node is the root, the host.
class Node {
public:
    Node operator[](std::string_view key) const;
    Node at(size_t index) const;

    // A null counts as absent.
    bool exists() const { return find() != nullptr; }
    bool isText() const;

    // T is one of the types listed at the end of node.cpp. A value of another type throws StateError.
    template <typename T>
    T get(std::string_view key, T fallback) const;
    std::string get(std::string_view key, const char* fallback) const { return get<std::string>(key, fallback); }

    // A flag byte as the library writes it: true and false are 1 and 0, and a number is the byte itself, such as 255.
    uint8_t flag(std::string_view key, bool fallback) const;

    template <typename T>
    void set(std::string_view key, const T& value) const;
    void set(std::string_view key, const char* value) const { set<std::string>(key, value); }

    // For a node that is a list.
    size_t size() const;
    std::vector<Node> items() const;
    Node append() const;

    // Takes the node out of its object or list.
    void remove() const;

    // The JSON value itself, valid until the next change. find answers null where there is none; make creates it.
    const nlohmann::json* find() const;
    nlohmann::json& make() const;

    // Throws StateError, naming this place.
    [[noreturn]] void reject(std::string_view problem) const;

private:
    const nlohmann::json* findMember(std::string_view key) const;

    std::vector<std::variant<std::string, size_t>> path;
};

inline Node host()
{
    return {};
}

} // namespace sim
