/*
 * Stands in for sign-in and push with ids made on this machine. An id is made from random numbers
 * when first asked for, stored, and read back from then on, so the player and the push token stay
 * the same between runs.
 */
#include "platform/KeyValueStore.h"
#include "platform/SecretStore.h"
#include "providers/local/LocalProviders.h"

#include <fmt/format.h>

namespace mahjong {
namespace {

/// Has nobody to check a token with, so it takes any.
class LocalSignIn final : public ISignInService {
public:
    std::optional<SignedInUser> CurrentUser() const override { return m_User; }

    void SignIn(std::string_view token, Callback<const std::string&> onDone) override
    {
        // An empty token changes nothing: a user who signed in earlier stays current, and only the
        // error text tells of the failure.
        if (!token.empty())
            m_User = SignedInUser{LastingLocalId("LocalSignInId")};
        AnswerLater(onDone, std::string(token.empty() ? "the token is empty" : ""));
    }

private:
    std::optional<SignedInUser> m_User;
};

/// Hands out a lasting token. No message ever comes.
class LocalPushService final : public IPushService {
public:
    void Listen(Callback<const std::string&> onToken, Callback<const std::string&>) override
    {
        AnswerLater(onToken, Token());
    }

    void FetchToken(Callback<const std::string&, const std::string&> onDone) override
    {
        AnswerLater(onDone, Token(), std::string());
    }

private:
    static std::string Token()
    {
        constexpr std::string_view Key = "LocalPushToken";
        // Created on first use, so Listen and FetchToken give the same token whichever comes
        // first.
        if (!Secrets().Has(Key))
            Secrets().Set(Key, NewLocalId());
        return Secrets().Get(Key);
    }
};

} // namespace

std::string NewLocalId()
{
    // Drawn in its own statement because the order in which function arguments are evaluated is
    // not fixed. Each half is padded to 16 hex digits, so an id has 32: a half of 255 reads
    // 00000000000000ff.
    const std::uint64_t high = Rng().Next();
    return fmt::format("{:016x}{:016x}", high, Rng().Next());
}

std::string LastingLocalId(std::string_view key)
{
    if (Prefs().GetString(key).empty())
        Prefs().SetString(key, NewLocalId());
    return Prefs().GetString(key);
}

std::shared_ptr<ISignInService> MakeLocalSignIn()
{
    return std::make_shared<LocalSignIn>();
}

std::shared_ptr<IPushService> MakeLocalPushService()
{
    return std::make_shared<LocalPushService>();
}

} // namespace mahjong
