# The daily tasks (three are drawn each day) and their rewards: per-task rewards and the chest for
# finishing all three. Only cash and diamonds are paid.
TASKS = [
    ("钻石买衣服", 1), ("金币买衣服", 2), ("游戏连胜", 3), ("评分85分", 1), ("评价30次", 30),
    ("广告租用30次", 5), ("赢7次", 7), ("发布一个作品", 1), ("点赞5次", 5),
]
REWARDS = [
    (1, "Cash", 100, "普通"), (2, "Cash", 150, "普通"), (3, "Cash", 200, "普通"),
    (4, "Diamond", 5, "普通"), (5, "Diamond", 10, "普通"), (6, "Cash", 300, "普通"),
    (101, "Diamond", 20, "总计"), (102, "Diamond", 30, "总计"), (103, "Cash", 800, "总计"),
]

TABLE = {
    "task_cache": [
        {"taskdid": task, "taskname": str(10700 + n), "taskdescrib": str(10700 + n), "condition": count}
        for n, (task, count) in enumerate(TASKS, start=1)
    ],
    "reward_cache": [
        {"rewardid": rid, "rewarditem": item, "rewardnum": num, "rewardtype": kind}
        for rid, item, num, kind in REWARDS
    ],
}
