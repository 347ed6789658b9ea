#pragma once

namespace kestu {

class Injector;
struct Context;

/// Installs the game module: its models and buses, and each screen's mediator and open command.
namespace GameConfig {

/// Runs after the common and the enter configuration, whose buses it uses.
void configure(Context& context);

/// The models and buses alone.
void dependencies(Injector& injector);

} // namespace GameConfig

} // namespace kestu
