/*
 * Opens the configured pages through one shared helper; the settings come from the running
 * Application, so one must exist before either call.
 */
#include "app/build_settings.h"

#include "engine/context.h"

namespace app {
namespace {

// `setting` serves only the warning, where it names the build string to fill in.
void openLink(const std::string& url, const std::string& setting) {
  if (url.empty()) {
    engine::host().log(engine::LogLevel::warning,
                       "no page to open: the build setting " + setting + " is empty");
  } else {
    engine::host().openUrl(url);
  }
}

}  // namespace

BuildSettings BuildSettings::configured() {
  return {CINDRELMO_PROMOTION_URL, CINDRELMO_DEVELOPER_URL, CINDRELMO_ACTIVITY_CLASS};
}

void openPromotionPage() {
  openLink(buildSettings().promotionUrl, "CINDRELMO_PROMOTION_URL");
}

void openDeveloperPage() {
  openLink(buildSettings().developerUrl, "CINDRELMO_DEVELOPER_URL");
}

}  // namespace app
