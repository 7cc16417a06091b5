/*
 * Spawns bills from a routine and gives each its own tween sequence, which needs no further care
 * from the component. The sequence has two phases: a short burst with colour, flight and spin in
 * parallel, then a fall joined by sway and turn. Completion of the sequence destroys the bill.
 */
#include "ui/components/PaperMoneyEffect.h"

#include "core/MRandom.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Template.h"
#include "engine/task/Waits.h"
#include "engine/tween/Shortcuts.h"
#include "engine/tween/UiShortcuts.h"
#include "engine/ui/Graphic.h"

namespace tw = engine::tween;

void PaperMoneyEffect::SpawnGroup() {
  if (!gameObject().activeSelf() || !container || !container->gameObject().activeSelf()) return;
  SpawnGroup(moneyCount);
}

void PaperMoneyEffect::SpawnGroup(int count) {
  StartRoutine(Group(count));
}

engine::Routine PaperMoneyEffect::Group(int count) {
  for (int i = 0; i < count; ++i) {
    SpawnBill();
    co_await engine::Delay(MRandom::Range(minBurstDuration, maxBurstDuration));
  }
}

void PaperMoneyEffect::SpawnBill() {
  if (moneyPrefabs.empty() || !container) return;
  const engine::Vector3 local = container->localPosition();
  const engine::Vector2 p{local.x, local.y};
  const engine::Ref<engine::ui::Image>& prefab = MRandom::RandomItem(moneyPrefabs);
  // An empty slot in the list costs the group one bill, not the whole group.
  if (!prefab) return;
  engine::ui::Image& bill = engine::Instantiate(*prefab, container.get());
  engine::RectTransform& rt = bill.rectTransform();
  bill.gameObject().SetActive(true);
  rt.SetAnchoredPosition(p);
  rt.SetLocalEulerAngles({0, 0, MRandom::Range(0.0f, 360.0f)});
  bill.SetColor(halfWhite);

  const float sideways = 0.5f * MRandom::Range(-burstRadius, burstRadius);
  // With a radius of 200 the burst goes 60 to 240 up and at most 100 to either side.
  const float up = MRandom::Range(0.3f * burstRadius, 1.2f * burstRadius);
  const engine::Vector2 burst = p + engine::Vector2{sideways, up};
  const float burstTime = MRandom::Range(0.25f, 0.45f);

  auto sequence = tw::MakeSequence();
  sequence->Append(tw::DOColor(bill, engine::Color::white(), burstTime));
  auto fly = tw::DOAnchorPos(rt, burst, burstTime);
  fly->SetEase(tw::Ease::OutQuart);
  // Join starts a tween together with the one last appended, so flight and spin share the colour
  // change's time.
  sequence->Join(fly);
  auto spin = tw::DOLocalRotate(rt, {0, 0, static_cast<float>(MRandom::Range(-180, 180))}, burstTime);
  spin->SetEase(tw::Ease::OutQuad);
  sequence->Join(spin);

  // The end is measured from the starting point, not from the top of the burst, so a higher burst
  // means a longer drop in the same time.
  auto fall = tw::DOAnchorPosY(rt, p.y - fallDistance, fallDuration + MRandom::Range(-0.5f, 0.5f));
  fall->SetEase(tw::Ease::InSine);
  sequence->Append(fall);
  const int swings = MRandom::Range(1, 5);
  const float swayTo = MRandom::Range(0.0f, 1.0f) > 0.5f ? p.x + swayAmplitude : p.x - swayAmplitude;
  // The swings split the fall time evenly: 4 swings in 4 seconds take 1 second each, and Yoyo
  // sends every second one back.
  auto sway = tw::DOAnchorPosX(rt, swayTo, fallDuration / static_cast<float>(swings));
  sway->SetEase(tw::Ease::InOutSine).SetLoops(swings, tw::LoopType::Yoyo);
  sequence->Join(sway);
  auto turn = tw::DOLocalRotate(rt, {0, 0, static_cast<float>(MRandom::Range(-180, 180))}, fallDuration,
                                tw::RotateMode::LocalAxisAdd);
  turn->SetEase(tw::Ease::Linear);
  sequence->Join(turn);

  // Insert counts from the start of the sequence, burst included: with a fall duration of 4 the
  // fade runs from 3.8 to 4 seconds.
  sequence->Insert(fallDuration - 0.2f, tw::DOColor(bill, clearWhite, 0.2f));
  // The reference is tested on completion because the bill may have been destroyed earlier, for
  // instance along with its container.
  sequence->OnComplete([object = engine::Ref<engine::GameObject>(&bill.gameObject())] {
    if (object) engine::Object::Destroy(*object);
  });
}
