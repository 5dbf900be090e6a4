Problem = {}

function Problem:Retry_OnClick() self.retry() end
