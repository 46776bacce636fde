<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN" sourcelanguage="zh_CN">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>图表</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartDefaults</name>
    <message>
        <source>系列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分类轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>例图</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartDialogs</name>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于Tabrix Chart控件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>示例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>边框</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自动</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自定义</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>样式：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>粗细：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>区域</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字形：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字号：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>效果</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下划线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>颜色</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项名称：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>尺寸(单位:象素)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宽：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>完成</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上一步</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表类型(&amp;C):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>子图表类型(&amp;T):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表标题：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分类 (X) 轴：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值 (Y) 轴：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主坐标轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>分类 (X) 轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数值 (Y) 轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>主要网格线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示图例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据标志</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>显示值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图标标题格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标轴标题格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标轴格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表区格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘图区格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格线格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据点格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据系列格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项标志格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图案</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>字体</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项名称</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图像尺寸</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表向导</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标准类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标轴</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>其他颜色...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>长和宽须为1到16384之间的整数</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartEditSteps</name>
    <message>
        <source>拖动数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拉出扇区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动图例</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移动绘图区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>调整绘图区大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>编辑标题</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置图表标题格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置坐标轴标题格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置坐标轴格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置图表区格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置绘图区格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置网格线格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置数据系列格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置数据点格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置图例格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置图例项格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置图例项标志格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>清除</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除系列</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改图表类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>设置图表选项</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更改数值</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartGallery</name>
    <message>
        <source>柱状图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簇状柱形图。比较相交于类别轴上的数值大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堆积柱形图。比较相交于类别轴上的每一数值所占总数的大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百分比堆积柱形图。比较相交于类别轴上的每一数值所占总数值的百分比大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维簇状柱形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维堆积柱形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维百分比堆积柱形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>簇状条形图。比较相交于类别轴上的数值大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堆积条形图。比较相交于类别轴上的每一数值所占总数值的大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百分比堆积条形图。比较相交于类别轴上的每一数值所占总数值的百分比大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维簇状条形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维堆积条形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维百分比堆积条形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>折线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拆线图。显示随时间或类别而变化的趋势线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堆积拆线图。显示每一数值所占大小随时间或类别而变化的趋势线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百分比堆积拆线图。显示每一数值所占百分比随时间或类别而变化的趋势线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据点折线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堆积数据点折线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百分比堆积数据点拆线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饼图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饼图。显示每一数值相对于总数值的大小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三维饼图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面积图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>面积图。显示各种数值随时间或类别而变化的趋势线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>堆积面积图。显示每数值所占大小随时间或类别而变化的趋势线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>百分比堆积面积图。显示每一数值所占百分比随时间或类别而变化的趋势线</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XY散点图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>散点图。比较成对的数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>平滑散点图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无数据点平滑散点图</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartHover</name>
    <message>
        <source>%1, %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartMenus</name>
    <message>
        <source>清除(&amp;A)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表区格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表区格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表类型(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表选项(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>存为图像文件(&amp;V)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>加载数据(&amp;D)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表打印预览(&amp;P)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘图区格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>绘图区格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标轴格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标轴格式(&amp;C)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据系列格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据系列格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据点格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据点格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格线格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>网格线格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标轴标题格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>坐标轴标题格式(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表标题格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图标标题格式(&amp;T)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项标志格式</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图例项标志格式(&amp;O)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartMessages</name>
    <message>
        <source>Chart提示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未知图表类型！</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开文件出错!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>无效数据文件</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>还没有指定数据源，将完成向导</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>访问%s无效或不可达</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>访问URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建文件%s失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写文件错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>没有读到%s的内容或者读取错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>获取网页内容</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>取消</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>数据表有 %1 个系列、%2 个分类，共 %3 个数值，超过上限 %4 个数值</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>内存不足，无法建立 %1 个系列、%2 个分类的数据表</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartOutputs</name>
    <message>
        <source>Pic Files (*.bmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>创建文件%s失败</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>写文件错误</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tabrix Chart打印预览</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关闭</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plotwell打印预览</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>No value at series %1, category %2 (the table has %3 x %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data file cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a chart type (1 to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No series %1 (the table has %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No category %1 (the table has %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An invalid colour for series %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the name ends in none of .png, .bmp, .svg, .pdf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: a picture of %2 x %3 pixels is not possible (1 to 16384 a side)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: the picture cannot be written</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A table of %1 series and %2 categories is not possible (each at least 1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>加载数据</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>选择类型</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>条形图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拆线图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>饼图</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>更多……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>操作</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>帮助</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>关于Chart……</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>语言</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>图表数据加载成功</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>在图表上右击选择你要的操作</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
