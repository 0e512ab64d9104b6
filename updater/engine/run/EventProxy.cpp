#include "EventProxy.h"

#include <algorithm>

namespace upwell {

namespace {
thread_local const KUpdateFileEvent *tl_currentFileEvent = nullptr;
}

KUpdateEventProxy &KUpdateEventProxy::Instance()
{
    static KUpdateEventProxy proxy;
    return proxy;
}

void KUpdateEventProxy::AddListener(IKUpdateEvent *listener)
{
    std::lock_guard lk(m_lock);
    m_listeners.push_back(listener);
}

int KUpdateEventProxy::RemoveListener(IKUpdateEvent *listener)
{
    std::lock_guard lk(m_lock);
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it == m_listeners.end())
        return -1;
    m_listeners.erase(it);
    return 0;
}

int KUpdateEventProxy::OnUpdateEvent(int event, uint32_t param1, uint32_t param2)
{
    // Held while the listeners run, so events from the download threads reach
    // them one at a time and in one order.
    std::lock_guard lk(m_lock);
    const std::vector<IKUpdateEvent *> listeners = m_listeners;
    for (IKUpdateEvent *l : listeners)
        l->OnUpdateEvent(event, param1, param2);
    return 0;
}

void RaiseEvent(int event, uint32_t param1, uint32_t param2)
{
    KUpdateEventProxy::Instance().OnUpdateEvent(event, param1, param2);
}

void RaiseFileEvent(int event, const KUpdateFileEvent &record)
{
    tl_currentFileEvent = &record;
    RaiseEvent(event, 0, 0);
    tl_currentFileEvent = nullptr;
}

const KUpdateFileEvent *CurrentFileEvent() { return tl_currentFileEvent; }

} // namespace upwell
