/*
 * Connects two callback-driven advert networks to the game manager. InitializeNetworks installs
 * the listeners, the Show methods start an advert, and the outcome comes back later through a
 * listener to HandleShowResult. The video network is asked whether it is ready each time, while
 * interstitial readiness is remembered in interstitialLoaded_, which the callbacks maintain. After
 * StopListening, results no longer reach the game, though interstitials are still tracked and
 * requested.
 */
#include "flow/AdvertNetworks.h"

#include "core/Log.h"
#include "flow/GameManager.h"
#include "platform/Adverts.h"

namespace zv {

namespace {

// Runs `call` on the networks' owner while it lives and listens.
template <typename F>
auto Guarded(const std::shared_ptr<AdvertNetworks*>& self, F call) {
  // The first dereference of `alive` gives the stored pointer, the second the object. Locking
  // keeps only that pointer's holder alive, not the AdvertNetworks, so the object must not be
  // destroyed while a callback is running.
  return [weak = std::weak_ptr<AdvertNetworks*>(self), call](auto&&... args) {
    if (auto alive = weak.lock()) call(**alive, args...);
  };
}

}  // namespace

AdvertNetworks::AdvertNetworks(GameManager& game, IRewardedVideoNetwork* video, IInterstitialNetwork* interstitial,
                               AdvertIdentifiers ids)
    : game_(game), video_(video), interstitial_(interstitial), ids_(std::move(ids)) {}

// Can be called again to resume listening: the video network is initialized only once, but the
// interstitial one is configured anew and asked for an advert each time.
void AdvertNetworks::InitializeNetworks() {
  listening_ = true;
  if (video_ && !videoInitialized_) {
    videoInitialized_ = true;
    IRewardedVideoNetwork::Listener listener;
    // Nothing to record here, since IsAdReady and ShowRewardedVideoAd query the video network
    // directly.
    listener.ready = [](const std::string&) {};
    listener.error = [](const std::string&) {};
    listener.started = Guarded(self_, [](AdvertNetworks& self, const std::string&) {
      if (self.listening_) self.game_.OnAdvertStarted();
    });
    listener.finished =
        Guarded(self_, [](AdvertNetworks& self, const std::string&, IRewardedVideoNetwork::Result result) {
          if (self.listening_) self.game_.HandleShowResult(result);
        });
    video_->Initialize(ids_.gameId, std::move(listener));
  }
  if (interstitial_) {
    IInterstitialNetwork::Listener listener;
    listener.requestFilled = Guarded(self_, [](AdvertNetworks& self, const std::string& zone) {
      Log::Plain("Interstitial advert loaded for " + zone);
      self.interstitialLoaded_ = true;
    });
    listener.requestNotFilled = Guarded(
        self_, [](AdvertNetworks&, const std::string& zone) { Log::Plain("No interstitial advert for " + zone); });
    listener.expiring = Guarded(self_, [](AdvertNetworks& self, const std::string& zone) {
      Log::Plain("Interstitial advert expired for " + zone);
      self.interstitialLoaded_ = false;
      if (self.interstitial_) self.interstitial_->Request(zone);
    });
    listener.rewardGranted = Guarded(self_, [](AdvertNetworks& self, const std::string& zone, bool success) {
      Log::Plain("Interstitial advert ended for " + zone);
      // The result is handed over before the next advert is requested, and that request is made
      // even when nobody listens.
      if (self.listening_) self.game_.HandleShowResult(success ? AdResult::Finished : AdResult::Failed);
      self.LoadInterstitialAd();
    });
    IInterstitialNetwork::Options options{
        .userId = ids_.userId,
        .custom = ids_.options,
        .privacy = {{"GDPR", true, ids_.gdprConsent}, {"CCPA", true, ids_.ccpaConsent}},
    };
    interstitial_->Configure(ids_.appId, ids_.zoneId, options, std::move(listener));
    LoadInterstitialAd();
  }
}

void AdvertNetworks::StopListening() { listening_ = false; }

bool AdvertNetworks::IsAdReady() const { return (video_ && video_->IsReady(ids_.placement)) || interstitialLoaded_; }

bool AdvertNetworks::ShowRewardedVideoAd() {
  if (!video_ || !video_->IsReady(ids_.placement)) return false;
  video_->Show(ids_.placement);
  return true;
}

// True means the advert was handed to the network, not that it was watched. When none is loaded,
// this call only requests one, so the caller has to try again later.
bool AdvertNetworks::ShowInterstitialAd() {
  if (!interstitial_) return false;
  if (!interstitialLoaded_) {
    LoadInterstitialAd();
    return false;
  }
  // The advert shown stays the loaded one until the next one loads.
  interstitial_->Show(ids_.zoneId);
  return true;
}

void AdvertNetworks::LoadInterstitialAd() {
  if (interstitial_) interstitial_->Request(ids_.zoneId);
}

}  // namespace zv
