/*
 * Maps the status enums of two web sign-in flows onto one account failure, and packs a finished
 * flow into the settings screen's result. Both ToSettingsResult overloads test for success first
 * and call From just for the rest. No state is kept here: the uuid is read from ServerSession at
 * the moment of conversion, so a flow has to be converted after it finishes and before the session
 * changes.
 */
#include "platform/signin/AccountAuthFailureMapper.h"

#include "backend/auth/ServerSession.h"

EAccountAuthFailure AccountAuthFailureMapper::From(EYandexAuthResult status) {
  switch (status) {
    case EYandexAuthResult::CancelledByUser: return EAccountAuthFailure::CancelledByUser;
    case EYandexAuthResult::RejectedByUser: return EAccountAuthFailure::RejectedByUser;
    case EYandexAuthResult::SdkNotReady: return EAccountAuthFailure::SdkNotReady;
    case EYandexAuthResult::InvalidData: return EAccountAuthFailure::InvalidData;
    case EYandexAuthResult::ServerError: return EAccountAuthFailure::ServerError;
    case EYandexAuthResult::ServerInvalidResponse: return EAccountAuthFailure::ServerInvalidResponse;
    // Also catches a value outside the enum, which a cast could produce, so the function returns
    // on every path.
    default: return EAccountAuthFailure::ServerError;
  }
}

EAccountAuthFailure AccountAuthFailureMapper::From(EQuvixAuthResult status) {
  switch (status) {
    case EQuvixAuthResult::CancelledByUser: return EAccountAuthFailure::CancelledByUser;
    case EQuvixAuthResult::RejectedByUser: return EAccountAuthFailure::RejectedByUser;
    case EQuvixAuthResult::SdkNotReady: return EAccountAuthFailure::SdkNotReady;
    case EQuvixAuthResult::InvalidData: return EAccountAuthFailure::InvalidData;
    case EQuvixAuthResult::ServerInvalidResponse: return EAccountAuthFailure::ServerInvalidResponse;
    default: return EAccountAuthFailure::ServerError;
  }
}

SettingsAccountAuthResult AccountAuthFailureMapper::ToSettingsResult(const YandexAuthFlowResult& result) {
  // A missing uuid doesn't turn a success into a failure: value_or supplies a fallback string and
  // the result stays Ok.
  if (result.IsSuccess()) return SettingsAccountAuthResult::Ok(ServerSession::Uuid().value_or(""));
  return SettingsAccountAuthResult::Fail(From(result.Status), result.ErrorDetail.value_or(""));
}

SettingsAccountAuthResult AccountAuthFailureMapper::ToSettingsResult(const QuvixAuthFlowResult& result) {
  if (result.IsSuccess()) return SettingsAccountAuthResult::Ok(ServerSession::Uuid().value_or(""));
  return SettingsAccountAuthResult::Fail(From(result.Status), result.ErrorDetail.value_or(""));
}
