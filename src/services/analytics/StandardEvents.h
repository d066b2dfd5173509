/// The events whose names and parameters are fixed by those who read them.
#pragma once

#include "services/analytics/TrackingEvent.h"

#include <string>
#include <string_view>

namespace mahjong {

/// An event that the social network takes as credits spent.
class IFBSpentCreditsEvent {
public:
    virtual ~IFBSpentCreditsEvent() = default;

    virtual double Value() const = 0;
    virtual std::string ContentID() const { return {}; }
    virtual std::string ContentType() const { return {}; }
};

/// An event that the social network takes as revenue.
class IFBPurchaseEvent {
public:
    virtual ~IFBPurchaseEvent() = default;

    virtual double Value() const = 0;
    virtual const std::string& Currency() const = 0;
};

class ScreenViewEvent : public TrackingEvent {
public:
    ScreenViewEvent(std::string_view screenName, std::string_view className);
};

class LevelEndSuccessEvent : public TrackingEvent {
public:
    LevelEndSuccessEvent(int level, ValueMap extra);
};

/// An amount of a virtual currency, and what it was earned by or spent on.
struct CurrencyChange {
    std::string_view currencyName;
    int value = 0;
    int balance = 0;
    std::string_view category;
    std::string_view itemName;
    std::string_view levelName;
    std::string_view scene;
};

class EarnVirtualCurrencyEvent : public TrackingEvent {
public:
    EarnVirtualCurrencyEvent(const CurrencyChange& change, const ValueMap& extra);
};

class SpendVirtualCurrencyEvent : public TrackingEvent, public IFBSpentCreditsEvent {
public:
    SpendVirtualCurrencyEvent(const CurrencyChange& change, const ValueMap& extra);

    double Value() const override { return m_Value; }

private:
    int m_Value;
};

/// Ad revenue that has added up to a threshold.
class TchRevenueEvent : public TrackingEvent {
public:
    TchRevenueEvent(std::string eventName, std::string_view platform, double value, std::string_view currency);
};

class FBPurchaseEvent : public TrackingEvent, public IFBPurchaseEvent {
public:
    FBPurchaseEvent(double revenue, std::string_view currency, std::string_view contentId, std::string_view platform);

    double Value() const override { return m_Revenue; }
    const std::string& Currency() const override { return m_Currency; }

private:
    double m_Revenue;
    std::string m_Currency;
};

} // namespace mahjong
