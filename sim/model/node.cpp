#include "sim/model/node.h"

#include <nlohmann/json.hpp>

namespace sim {
namespace {

using nlohmann::json;

const json* child(const json* parent, std::string_view key)
{
    if (!parent)
        return nullptr;
    const auto member = parent->find(key);
    return member == parent->end() || member->is_null() ? nullptr : &*member;
}

const json* child(const json* parent, size_t index)
{
    if (!parent || !parent->is_array() || index >= parent->size() || (*parent)[index].is_null())
        return nullptr;
    return &(*parent)[index];
}

json& makeChild(json& parent, const std::string& key)
{
    return parent[key];
}

json& makeChild(json& parent, size_t index)
{
    while (parent.size() <= index)
        parent.push_back(json::object());
    return parent[index];
}

} // namespace

Node Node::operator[](std::string_view key) const
{
    Node member = *this;
    member.path.emplace_back(std::string(key));
    return member;
}

Node Node::at(size_t index) const
{
    Node item = *this;
    item.path.emplace_back(index);
    return item;
}

const json* Node::find() const
{
    const json* value = &document();
    for (const auto& step : path)
        value = std::visit([&](const auto& name) { return child(value, name); }, step);
    return value;
}

const json* Node::findMember(std::string_view key) const
{
    const json* value = find();
    if (value && !value->is_object())
        reject("must be an object");
    return child(value, key);
}

json& Node::make() const
{
    json* value = &documentForChange();
    for (const auto& step : path)
        value = std::visit([&](const auto& name) { return &makeChild(*value, name); }, step);
    return *value;
}

bool Node::isText() const
{
    const json* value = find();
    return value && value->is_string();
}

size_t Node::size() const
{
    const json* list = find();
    if (list && !list->is_array())
        reject("must be a list");
    return list ? list->size() : 0;
}

std::vector<Node> Node::items() const
{
    std::vector<Node> all;
    for (size_t index = 0, count = size(); index < count; ++index)
        all.push_back(at(index));
    return all;
}

Node Node::append() const
{
    json& list = make();
    list.push_back(json::object());
    return at(list.size() - 1);
}

void Node::remove() const
{
    if (path.empty() || !exists())
        return;
    Node parent = *this;
    parent.path.pop_back();
    std::visit([&](const auto& name) { parent.make().erase(name); }, path.back());
}

void Node::reject(std::string_view problem) const
{
    std::string place;
    for (const auto& step : path) {
        if (const auto* key = std::get_if<std::string>(&step))
            place += (place.empty() ? "" : ".") + *key;
        else
            place.append("[").append(std::to_string(std::get<size_t>(step))).append("]");
    }
    throw StateError("in the state file, " + place + " " + std::string(problem));
}

template <typename T>
T Node::get(std::string_view key, T fallback) const
{
    const json* value = findMember(key);
    try {
        return value ? value->get<T>() : std::move(fallback);
    } catch (const json::exception& error) {
        (*this)[key].reject(std::string("has the wrong type: ") + error.what());
    }
}

uint8_t Node::flag(std::string_view key, bool fallback) const
{
    const json* value = findMember(key);
    if (value != nullptr && value->is_number_unsigned() && value->get<uint64_t>() <= UINT8_MAX)
        return static_cast<uint8_t>(value->get<uint64_t>());
    return get(key, fallback) ? 1 : 0;
}

template <typename T>
void Node::set(std::string_view key, const T& value) const
{
    prepareChange();
    if (const json* current = findMember(key); !current || *current != json(value))
        (*this)[key].make() = value;
}

// Instantiating these here keeps the large JSON header out of the subjects' files.
#define SIM_VALUE_TYPE(T)                                                                                              \
    template T Node::get(std::string_view, T) const;                                                                   \
    template void Node::set(std::string_view, const T&) const

SIM_VALUE_TYPE(bool);
SIM_VALUE_TYPE(int32_t);
SIM_VALUE_TYPE(uint32_t);
SIM_VALUE_TYPE(uint64_t);
SIM_VALUE_TYPE(double);
SIM_VALUE_TYPE(std::string);
SIM_VALUE_TYPE(std::vector<uint32_t>);
SIM_VALUE_TYPE(std::vector<std::string>);

} // namespace sim
