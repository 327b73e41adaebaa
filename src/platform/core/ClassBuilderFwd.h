#pragma once
// For headers that only declare a component's `Describe(ClassBuilder<T>&)`: the registry itself is
// needed only where the names are filled in.

namespace engine {

template <class T>
class ClassBuilder;

}  // namespace engine
