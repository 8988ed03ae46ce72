# Deployment values. They are compiled into the configuration table (src/core/Config.cpp).

set(QUILLORY_API_URL "https://api.quillory.invalid/heartwell/native/" CACHE STRING
    "Base address of the game server, ending in a slash")
set(QUILLORY_REPORTING_URL "" CACHE STRING "Base address for error reports; empty for the game server's")

set(QUILLORY_ANDROID_STORE_PAGE "https://store.quillory.invalid/android/developer" CACHE STRING
    "The maker's page in the Android store")
set(QUILLORY_IOS_STORE_PAGE "https://store.quillory.invalid/ios/developer" CACHE STRING
    "The maker's page in the Apple store")
set(QUILLORY_TERMS_URL "https://www.quillory.invalid/terms" CACHE STRING "The terms of service")
set(QUILLORY_PRIVACY_URL "https://www.quillory.invalid/privacy" CACHE STRING "The privacy policy")
set(QUILLORY_APPLE_ID "0" CACHE STRING "The application's numeric id in the Apple store")

set(QUILLORY_PUSH_APP_ID "7b0e6c1d-2fa8-4e3b-b95d-0c8a1f6e2d47" CACHE STRING
    "The push service's application id")
set(QUILLORY_ATTRIBUTION_KEY "q7m2rw5tx8ns" CACHE STRING "The attribution service's app token")

set(QUILLORY_AD_INTERSTITIAL_ANDROID "9d3e7a16b40f2c85e1a7d693c0b58e24" CACHE STRING "Ad-unit id")
set(QUILLORY_AD_INTERSTITIAL_IOS "3c9b0e71f54d4a7ce5b39d0f17a68c43" CACHE STRING "Ad-unit id")
set(QUILLORY_AD_REWARDED_ANDROID "a84f1d6e0b93c27f5e18d4a60c2b97e1" CACHE STRING "Ad-unit id")
set(QUILLORY_AD_REWARDED_IOS "6f1d9b3a17c84f25d0a6e193b7c28f54" CACHE STRING "Ad-unit id")
set(QUILLORY_AD_BANNER_ANDROID "" CACHE STRING "Ad-unit id")
set(QUILLORY_AD_BANNER_IOS "" CACHE STRING "Ad-unit id")

if(NOT QUILLORY_REPORTING_URL)
    set(QUILLORY_REPORTING_URL ${QUILLORY_API_URL})
endif()
