<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>ChartAccessible</name>
    <message>
        <source>图表</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>图例</source>
        <translation>Legend</translation>
    </message>
</context>
<context>
    <name>ChartDefaults</name>
    <message>
        <source>系列</source>
        <translation>Series </translation>
    </message>
    <message>
        <source>数值轴</source>
        <translation>Value Axis</translation>
    </message>
    <message>
        <source>分类轴</source>
        <translation>Category Axis</translation>
    </message>
    <message>
        <source>图例</source>
        <translation>Chart Title</translation>
    </message>
    <message>
        <source>例图</source>
        <translation>Chart Title</translation>
    </message>
</context>
<context>
    <name>ChartDialogs</name>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>关于Tabrix Chart控件</source>
        <translation>About Tabrix Chart Control</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>示例</source>
        <translation>Sample</translation>
    </message>
    <message>
        <source>边框</source>
        <translation>Border</translation>
    </message>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
    <message>
        <source>自定义</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>样式：</source>
        <translation>Style:</translation>
    </message>
    <message>
        <source>颜色：</source>
        <translation>Color:</translation>
    </message>
    <message>
        <source>粗细：</source>
        <translation>Weight:</translation>
    </message>
    <message>
        <source>区域</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>字体：</source>
        <translation>Font:</translation>
    </message>
    <message>
        <source>字形：</source>
        <translation>Font style:</translation>
    </message>
    <message>
        <source>字号：</source>
        <translation>Size:</translation>
    </message>
    <message>
        <source>预览</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>效果</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Strikethrough</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>颜色</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>图例项名称：</source>
        <translation>Legend entry name:</translation>
    </message>
    <message>
        <source>下一步</source>
        <translation>Next &gt;</translation>
    </message>
    <message>
        <source>尺寸(单位:象素)</source>
        <translation>Size (pixels)</translation>
    </message>
    <message>
        <source>长：</source>
        <translation>Width:</translation>
    </message>
    <message>
        <source>宽：</source>
        <translation>Height:</translation>
    </message>
    <message>
        <source>完成</source>
        <translation>Finish</translation>
    </message>
    <message>
        <source>上一步</source>
        <translation>&lt; Back</translation>
    </message>
    <message>
        <source>图表类型(&amp;C):</source>
        <translation>&amp;Chart type:</translation>
    </message>
    <message>
        <source>子图表类型(&amp;T):</source>
        <translation>Chart sub-&amp;type:</translation>
    </message>
    <message>
        <source>图表标题：</source>
        <translation>Chart title:</translation>
    </message>
    <message>
        <source>分类 (X) 轴：</source>
        <translation>Category (X) axis:</translation>
    </message>
    <message>
        <source>数值 (Y) 轴：</source>
        <translation>Value (Y) axis:</translation>
    </message>
    <message>
        <source>主坐标轴</source>
        <translation>Primary axis</translation>
    </message>
    <message>
        <source>分类 (X) 轴</source>
        <translation>Category (X) axis</translation>
    </message>
    <message>
        <source>数值 (Y) 轴</source>
        <translation>Value (Y) axis</translation>
    </message>
    <message>
        <source>主要网格线</source>
        <translation>Major gridlines</translation>
    </message>
    <message>
        <source>显示图例</source>
        <translation>Show legend</translation>
    </message>
    <message>
        <source>数据标志</source>
        <translation>Data Labels</translation>
    </message>
    <message>
        <source>显示值</source>
        <translation>Show value</translation>
    </message>
    <message>
        <source>图标标题格式</source>
        <translation>Format Chart Title</translation>
    </message>
    <message>
        <source>坐标轴标题格式</source>
        <translation>Format Axis Title</translation>
    </message>
    <message>
        <source>坐标轴格式</source>
        <translation>Format Axis</translation>
    </message>
    <message>
        <source>图表区格式</source>
        <translation>Format Chart Area</translation>
    </message>
    <message>
        <source>绘图区格式</source>
        <translation>Format Plot Area</translation>
    </message>
    <message>
        <source>网格线格式</source>
        <translation>Format Gridlines</translation>
    </message>
    <message>
        <source>数据点格式</source>
        <translation>Format Data Point</translation>
    </message>
    <message>
        <source>数据系列格式</source>
        <translation>Format Data Series</translation>
    </message>
    <message>
        <source>图例格式</source>
        <translation>Format Legend</translation>
    </message>
    <message>
        <source>图例项格式</source>
        <translation>Format Legend Entry</translation>
    </message>
    <message>
        <source>图例项标志格式</source>
        <translation>Format Legend Key</translation>
    </message>
    <message>
        <source>图案</source>
        <translation>Patterns</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>图例项名称</source>
        <translation>Legend Entry</translation>
    </message>
    <message>
        <source>图像尺寸</source>
        <translation>Picture Size</translation>
    </message>
    <message>
        <source>图表向导</source>
        <translation>Chart Wizard</translation>
    </message>
    <message>
        <source>标准类型</source>
        <translation>Standard Types</translation>
    </message>
    <message>
        <source>图表选项</source>
        <translation>Chart Options</translation>
    </message>
    <message>
        <source>标题</source>
        <translation>Titles</translation>
    </message>
    <message>
        <source>坐标轴</source>
        <translation>Axes</translation>
    </message>
    <message>
        <source>网格线</source>
        <translation>Gridlines</translation>
    </message>
    <message>
        <source>图例</source>
        <translation>Legend</translation>
    </message>
    <message>
        <source>其他颜色...</source>
        <translation>More Colors...</translation>
    </message>
    <message>
        <source>长和宽须为1到16384之间的整数</source>
        <translation>Width and height must be whole numbers from 1 to 16384</translation>
    </message>
</context>
<context>
    <name>ChartEditSteps</name>
    <message>
        <source>拖动数值</source>
        <translation>Drag Value</translation>
    </message>
    <message>
        <source>拉出扇区</source>
        <translation>Pull Out Slice</translation>
    </message>
    <message>
        <source>移动标题</source>
        <translation>Move Title</translation>
    </message>
    <message>
        <source>移动图例</source>
        <translation>Move Legend</translation>
    </message>
    <message>
        <source>移动绘图区</source>
        <translation>Move Plot Area</translation>
    </message>
    <message>
        <source>调整绘图区大小</source>
        <translation>Resize Plot Area</translation>
    </message>
    <message>
        <source>编辑标题</source>
        <translation>Edit Title</translation>
    </message>
    <message>
        <source>设置图表标题格式</source>
        <translation>Format Chart Title</translation>
    </message>
    <message>
        <source>设置坐标轴标题格式</source>
        <translation>Format Axis Title</translation>
    </message>
    <message>
        <source>设置坐标轴格式</source>
        <translation>Format Axis</translation>
    </message>
    <message>
        <source>设置图表区格式</source>
        <translation>Format Chart Area</translation>
    </message>
    <message>
        <source>设置绘图区格式</source>
        <translation>Format Plot Area</translation>
    </message>
    <message>
        <source>设置网格线格式</source>
        <translation>Format Gridlines</translation>
    </message>
    <message>
        <source>设置数据系列格式</source>
        <translation>Format Data Series</translation>
    </message>
    <message>
        <source>设置数据点格式</source>
        <translation>Format Data Point</translation>
    </message>
    <message>
        <source>设置图例格式</source>
        <translation>Format Legend</translation>
    </message>
    <message>
        <source>设置图例项格式</source>
        <translation>Format Legend Entry</translation>
    </message>
    <message>
        <source>设置图例项标志格式</source>
        <translation>Format Legend Key</translation>
    </message>
    <message>
        <source>清除</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>删除系列</source>
        <translation>Delete Series</translation>
    </message>
    <message>
        <source>更改图表类型</source>
        <translation>Change Chart Type</translation>
    </message>
    <message>
        <source>设置图表选项</source>
        <translation>Chart Options</translation>
    </message>
    <message>
        <source>加载数据</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>更改数值</source>
        <translation>Change Value</translation>
    </message>
</context>
<context>
    <name>ChartGallery</name>
    <message>
        <source>柱状图</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>簇状柱形图。比较相交于类别轴上的数值大小</source>
        <translation>Clustered Column. Compares values across categories.</translation>
    </message>
    <message>
        <source>堆积柱形图。比较相交于类别轴上的每一数值所占总数的大小</source>
        <translation>Stacked Column. Compares the contribution of each value to a total across categories.</translation>
    </message>
    <message>
        <source>百分比堆积柱形图。比较相交于类别轴上的每一数值所占总数值的百分比大小</source>
        <translation>100% Stacked Column. Compares the percentage each value contributes to a total across categories.</translation>
    </message>
    <message>
        <source>三维簇状柱形图</source>
        <translation>3-D Clustered Column</translation>
    </message>
    <message>
        <source>三维堆积柱形图</source>
        <translation>3-D Stacked Column</translation>
    </message>
    <message>
        <source>三维百分比堆积柱形图</source>
        <translation>3-D 100% Stacked Column</translation>
    </message>
    <message>
        <source>条形图</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>簇状条形图。比较相交于类别轴上的数值大小</source>
        <translation>Clustered Bar. Compares values across categories.</translation>
    </message>
    <message>
        <source>堆积条形图。比较相交于类别轴上的每一数值所占总数值的大小</source>
        <translation>Stacked Bar. Compares the contribution of each value to a total across categories.</translation>
    </message>
    <message>
        <source>百分比堆积条形图。比较相交于类别轴上的每一数值所占总数值的百分比大小</source>
        <translation>100% Stacked Bar. Compares the percentage each value contributes to a total across categories.</translation>
    </message>
    <message>
        <source>三维簇状条形图</source>
        <translation>3-D Clustered Bar</translation>
    </message>
    <message>
        <source>三维堆积条形图</source>
        <translation>3-D Stacked Bar</translation>
    </message>
    <message>
        <source>三维百分比堆积条形图</source>
        <translation>3-D 100% Stacked Bar</translation>
    </message>
    <message>
        <source>折线图</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>拆线图。显示随时间或类别而变化的趋势线</source>
        <translation>Line. Displays a trend over time or categories.</translation>
    </message>
    <message>
        <source>堆积拆线图。显示每一数值所占大小随时间或类别而变化的趋势线</source>
        <translation>Stacked Line. Displays the trend of the contribution of each value over time or categories.</translation>
    </message>
    <message>
        <source>百分比堆积拆线图。显示每一数值所占百分比随时间或类别而变化的趋势线</source>
        <translation>100% Stacked Line. Displays the trend of the percentage each value contributes over time or categories.</translation>
    </message>
    <message>
        <source>数据点折线图</source>
        <translation>Line with Markers</translation>
    </message>
    <message>
        <source>堆积数据点折线图</source>
        <translation>Stacked Line with Markers</translation>
    </message>
    <message>
        <source>百分比堆积数据点拆线图</source>
        <translation>100% Stacked Line with Markers</translation>
    </message>
    <message>
        <source>饼图</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>饼图。显示每一数值相对于总数值的大小</source>
        <translation>Pie. Displays the contribution of each value to a total.</translation>
    </message>
    <message>
        <source>三维饼图</source>
        <translation>3-D Pie</translation>
    </message>
    <message>
        <source>面积图</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>面积图。显示各种数值随时间或类别而变化的趋势线</source>
        <translation>Area. Displays the trend of values over time or categories.</translation>
    </message>
    <message>
        <source>堆积面积图。显示每数值所占大小随时间或类别而变化的趋势线</source>
        <translation>Stacked Area. Displays the trend of the contribution of each value over time or categories.</translation>
    </message>
    <message>
        <source>百分比堆积面积图。显示每一数值所占百分比随时间或类别而变化的趋势线</source>
        <translation>100% Stacked Area. Displays the trend of the percentage each value contributes over time or categories.</translation>
    </message>
    <message>
        <source>XY散点图</source>
        <translation>XY (Scatter)</translation>
    </message>
    <message>
        <source>散点图。比较成对的数值</source>
        <translation>Scatter. Compares pairs of values.</translation>
    </message>
    <message>
        <source>平滑散点图</source>
        <translation>Scatter with Smoothed Lines</translation>
    </message>
    <message>
        <source>无数据点平滑散点图</source>
        <translation>Scatter with Smoothed Lines and No Markers</translation>
    </message>
</context>
<context>
    <name>ChartHover</name>
    <message>
        <source>%1, %2: %3</source>
        <translation>%1, %2: %3</translation>
    </message>
</context>
<context>
    <name>ChartMenus</name>
    <message>
        <source>清除(&amp;A)</source>
        <translation>Cle&amp;ar</translation>
    </message>
    <message>
        <source>图表区格式</source>
        <translation>Format Chart Area</translation>
    </message>
    <message>
        <source>图表区格式(&amp;O)</source>
        <translation>Format Chart &amp;Area...</translation>
    </message>
    <message>
        <source>图表类型(&amp;T)</source>
        <translation>Chart &amp;Type...</translation>
    </message>
    <message>
        <source>图表选项(&amp;O)</source>
        <translation>Chart &amp;Options...</translation>
    </message>
    <message>
        <source>存为图像文件(&amp;V)</source>
        <translation>Sa&amp;ve as Picture...</translation>
    </message>
    <message>
        <source>加载数据(&amp;D)</source>
        <translation>Load &amp;Data...</translation>
    </message>
    <message>
        <source>图表打印预览(&amp;P)</source>
        <translation>&amp;Print Preview...</translation>
    </message>
    <message>
        <source>绘图区格式</source>
        <translation>Format Plot Area</translation>
    </message>
    <message>
        <source>绘图区格式(&amp;O)</source>
        <translation>F&amp;ormat Plot Area...</translation>
    </message>
    <message>
        <source>坐标轴格式</source>
        <translation>Format Axis</translation>
    </message>
    <message>
        <source>坐标轴格式(&amp;C)</source>
        <translation>F&amp;ormat Axis...</translation>
    </message>
    <message>
        <source>数据系列格式</source>
        <translation>Format Data Series</translation>
    </message>
    <message>
        <source>数据系列格式(&amp;O)</source>
        <translation>F&amp;ormat Data Series...</translation>
    </message>
    <message>
        <source>数据点格式</source>
        <translation>Format Data Point</translation>
    </message>
    <message>
        <source>数据点格式(&amp;O)</source>
        <translation>F&amp;ormat Data Point...</translation>
    </message>
    <message>
        <source>网格线格式</source>
        <translation>Format Gridlines</translation>
    </message>
    <message>
        <source>网格线格式(&amp;O)</source>
        <translation>F&amp;ormat Gridlines...</translation>
    </message>
    <message>
        <source>坐标轴标题格式</source>
        <translation>Format Axis Title</translation>
    </message>
    <message>
        <source>坐标轴标题格式(&amp;T)</source>
        <translation>Format Axis &amp;Title...</translation>
    </message>
    <message>
        <source>图表标题格式</source>
        <translation>Format Chart Title</translation>
    </message>
    <message>
        <source>图标标题格式(&amp;T)</source>
        <translation>Format Chart &amp;Title...</translation>
    </message>
    <message>
        <source>图例格式</source>
        <translation>Format Legend</translation>
    </message>
    <message>
        <source>图例格式(&amp;O)</source>
        <translation>F&amp;ormat Legend...</translation>
    </message>
    <message>
        <source>图例项格式</source>
        <translation>Format Legend Entry</translation>
    </message>
    <message>
        <source>图例项格式(&amp;O)</source>
        <translation>F&amp;ormat Legend Entry...</translation>
    </message>
    <message>
        <source>图例项标志格式</source>
        <translation>Format Legend Key</translation>
    </message>
    <message>
        <source>图例项标志格式(&amp;O)</source>
        <translation>F&amp;ormat Legend Key...</translation>
    </message>
</context>
<context>
    <name>ChartMessages</name>
    <message>
        <source>Chart提示</source>
        <translation>Chart</translation>
    </message>
    <message>
        <source>未知图表类型！</source>
        <translation>Unknown chart type!</translation>
    </message>
    <message>
        <source>打开文件出错!</source>
        <translation>Cannot open the file %s.</translation>
    </message>
    <message>
        <source>无效数据文件</source>
        <translation>%s is not a valid data file.</translation>
    </message>
    <message>
        <source>还没有指定数据源，将完成向导</source>
        <translation>No data source has been given yet; the wizard will finish.</translation>
    </message>
    <message>
        <source>访问%s无效或不可达</source>
        <translation>%s is invalid or cannot be reached.</translation>
    </message>
    <message>
        <source>访问URL</source>
        <translation>Open Address</translation>
    </message>
    <message>
        <source>创建文件%s失败</source>
        <translation>Cannot create the file %s.</translation>
    </message>
    <message>
        <source>写文件错误</source>
        <translation>File Write Error</translation>
    </message>
    <message>
        <source>没有读到%s的内容或者读取错误</source>
        <translation>Nothing could be read from %s, or reading it failed.</translation>
    </message>
    <message>
        <source>获取网页内容</source>
        <translation>Get Web Content</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>是(&amp;Y)</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>否(&amp;N)</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>数据表有 %1 个系列、%2 个分类，共 %3 个数值，超过上限 %4 个数值</source>
        <translation>A table of %1 series and %2 categories has %3 values, more than the bound of %4 values.</translation>
    </message>
    <message>
        <source>内存不足，无法建立 %1 个系列、%2 个分类的数据表</source>
        <translation>There is not enough memory for a table of %1 series and %2 categories.</translation>
    </message>
</context>
<context>
    <name>ChartOutputs</name>
    <message>
        <source>Pic Files (*.bmp)</source>
        <translation>Bitmap Files (*.bmp)</translation>
    </message>
    <message>
        <source>PNG Files (*.png)</source>
        <translation>PNG Files (*.png)</translation>
    </message>
    <message>
        <source>SVG Files (*.svg)</source>
        <translation>SVG Files (*.svg)</translation>
    </message>
    <message>
        <source>PDF Files (*.pdf)</source>
        <translation>PDF Files (*.pdf)</translation>
    </message>
    <message>
        <source>All Files (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>创建文件%s失败</source>
        <translation>Cannot create the file %s.</translation>
    </message>
    <message>
        <source>写文件错误</source>
        <translation>File Write Error</translation>
    </message>
    <message>
        <source>Tabrix Chart打印预览</source>
        <translation>Tabrix Chart Print Preview</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Plotwell打印预览</source>
        <translation>Plotwell Print Preview</translation>
    </message>
</context>
<context>
    <name>ChartView</name>
    <message>
        <source>No value at series %1, category %2 (the table has %3 x %4)</source>
        <translation>No value at series %1, category %2 (the table has %3 x %4)</translation>
    </message>
    <message>
        <source>The data file cannot be read</source>
        <translation>The data file cannot be read</translation>
    </message>
    <message>
        <source>%1 is not a chart type (1 to %2)</source>
        <translation>%1 is not a chart type (1 to %2)</translation>
    </message>
    <message>
        <source>No series %1 (the table has %2)</source>
        <translation>No series %1 (the table has %2)</translation>
    </message>
    <message>
        <source>No category %1 (the table has %2)</source>
        <translation>No category %1 (the table has %2)</translation>
    </message>
    <message>
        <source>An invalid colour for series %1</source>
        <translation>An invalid colour for series %1</translation>
    </message>
    <message>
        <source>%1: the name ends in none of .png, .bmp, .svg, .pdf</source>
        <translation>%1: the name ends in none of .png, .bmp, .svg, .pdf</translation>
    </message>
    <message>
        <source>%1: a picture of %2 x %3 pixels is not possible (1 to 16384 a side)</source>
        <translation>%1: a picture of %2 x %3 pixels is not possible (1 to 16384 a side)</translation>
    </message>
    <message>
        <source>%1: the picture cannot be written</source>
        <translation>%1: the picture cannot be written</translation>
    </message>
    <message>
        <source>A table of %1 series and %2 categories is not possible (each at least 1)</source>
        <translation>A table of %1 series and %2 categories is not possible (each at least 1)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>加载数据</source>
        <translation>Load Data</translation>
    </message>
    <message>
        <source>选择类型</source>
        <translation>Chart Type</translation>
    </message>
    <message>
        <source>柱状图</source>
        <translation>Column</translation>
    </message>
    <message>
        <source>条形图</source>
        <translation>Bar</translation>
    </message>
    <message>
        <source>拆线图</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>饼图</source>
        <translation>Pie</translation>
    </message>
    <message>
        <source>更多……</source>
        <translation>More...</translation>
    </message>
    <message>
        <source>操作</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>关于Chart……</source>
        <translation>About Chart...</translation>
    </message>
    <message>
        <source>语言</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>图表数据加载成功</source>
        <translation>The chart data was loaded.</translation>
    </message>
    <message>
        <source>在图表上右击选择你要的操作</source>
        <translation>Right-click the chart to choose what to do.</translation>
    </message>
</context>
</TS>
