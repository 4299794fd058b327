// One Qt Test executable for all GUI tests: each test file registers its
// test class here, and main runs them in turn.
#pragma once

#include <QObject>
#include <functional>
#include <vector>

namespace TestRegistry
{
using Factory = std::function<QObject*()>;
std::vector<std::pair<const char*, Factory>>& all();
struct Registrar {
    Registrar(const char* name, Factory f) { all().emplace_back(name, std::move(f)); }
};
} // namespace TestRegistry

#define ZO_REGISTER_TEST(Class) static TestRegistry::Registrar s_register_##Class(#Class, [] { return new Class; });
