# Tutorial steps: one row for every (tutorial, step) a screen registers. TextTipID 0 means the step
# shows no dialog, only the highlighted target.
def step(name, number, tip, delay=0.5, hand=True, area=True, gesture="Click", hand_at=(0.5, 0.5)):
    return {
        "ID": number,
        "Name": name,
        "TextTipID": tip,
        "DelayNext": delay,
        "IsShowHand": hand,
        "IsArea": area,
        "HandPosPercent": {"x": hand_at[0], "y": hand_at[1]},
        "GuideTp": gesture,
        "IsGone": False,
    }


TABLE = {
    "data_cache": [
        step("MapView", 1, 10301),
        step("FightStartView", 1, 10302),
        step("DressUpView", 1, 10303, hand=False),
        step("DressUpView", 2, 10304, hand_at=(0.5, 0.7)),
        step("DressUpView", 3, 0, delay=0.3),
        step("DressUpView", 4, 10305),
        step("DressUpView", 5, 0, delay=0.3, hand_at=(0.5, 0.7)),
        step("DressUpView", 6, 0, delay=0.3),
        step("DressUpView", 7, 10306),
        step("DressUpView", 8, 0, delay=0.3, hand_at=(0.5, 0.7)),
        step("DressUpView", 9, 0, delay=0.3),
        step("DressUpView", 10, 10307),
        step("DressUpView", 11, 10308),
        step("FightResultView", 1, 10309),
        step("MakeUpView", 1, 10310),
        step("MakeUpViewIni", 1, 10311, delay=0.2, hand=False, area=False),
        step("SocialDataView", 1, 10312),
        step("SocialDataView", 2, 10313),
        step("JudgeView", 1, 10314, gesture="LeftToRight"),
    ]
}
