// Fills the table of routes. This is the only folder that knows every game.
#pragma once

#include "app/routes.h"

namespace screens {

app::Routes allRoutes();

}  // namespace screens
